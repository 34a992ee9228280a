kaz> angry: We must hurry. Whatever you came to ask, ask it faster. [at tavern-port; stand kaz>]
- {kaz} -> CS_C3_PT_Kaz_Kaz
- Necropolis -> CS_C3_PT_Kaz_Necro
- Orrora -> CS_C3_PT_Kaz_Orrora
