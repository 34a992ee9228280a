kaz>: The fire is dying, and you are a dragon. Make yourself useful. [at tavern-fireside; stand kaz>]
- Final Battle -> CS_C5_YT_Kaz_Final
