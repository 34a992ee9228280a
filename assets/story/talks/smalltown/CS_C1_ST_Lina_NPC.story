lina> happy: Hiya, Scales! Pull up a chair. Not that one, I've sold it. [at guild-hall; stand lina>]
- {lina} -> CS_C1_ST_Lina_Lina
- Thief -> CS_C1_ST_Lina_Thief
