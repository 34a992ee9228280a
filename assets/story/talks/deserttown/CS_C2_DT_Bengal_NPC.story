bengal> sad: This heat! I am not sweating, you understand. My muscles are weeping for joy. [at tavern-desert; stand bengal>]
- Why are you here? -> CS_C2_DT_Bengal_Bengal
- Bat King -> CS_C2_DT_Bengal_Bat
- Mummy King -> CS_C2_DT_Bengal_Mummy
- Zombie King -> CS_C2_DT_Bengal_Zombie
