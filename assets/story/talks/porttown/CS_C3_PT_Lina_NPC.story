lina> happy: They weren't kidding about the breeze. I've had to tie my braid to the chair. [at tavern-port; stand lina>]
- Necropolis -> CS_C3_PT_Lina_Necro
- Orrora -> CS_C3_PT_Lina_Orrora
