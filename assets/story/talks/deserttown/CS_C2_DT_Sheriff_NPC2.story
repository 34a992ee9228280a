sheriff>: Pull up what's left of a stool. What's on your mind, folks? [at tavern-desert; stand sheriff>]
- Dustop -> CS_C2_DT_Sheriff_Dustop
- Bandit King -> CS_C2_DT_Sheriff_Bandit
- {mari} -> CS_C2_DT_Sheriff_Mari
- Fire Guardian -> CS_C2_DT_Sheriff_Tomb
