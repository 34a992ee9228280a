kaz>: Dragon. You are in my light. [at tavern-desert; stand kaz>]
- {kaz} -> CS_C2_DT_Kaz_Kaz
- Why help us? -> CS_C2_DT_Kaz_Help
- Fire Guardian? -> CS_C2_DT_Kaz_Tomb
