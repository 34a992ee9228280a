bengal> smug: Do you require an adventurer extraordinaire? Then stop looking. And start admiring. [at guild-hall; stand bengal>]
- Who are you? -> CS_C1_ST_Bengal_Bengal
- Slime King -> CS_C1_ST_Bengal_Slime
- Frog King -> CS_C1_ST_Bengal_Frog
- Crab King -> CS_C1_ST_Bengal_Crab
