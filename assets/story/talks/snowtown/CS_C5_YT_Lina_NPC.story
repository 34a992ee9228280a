lina> happy: Ahhh. Fire. I take back everything I said about the desert. [at tavern-fireside; stand lina>]
- Ice Fort -> CS_C5_YT_Lina_Ice
