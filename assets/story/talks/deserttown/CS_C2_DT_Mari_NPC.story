mari> happy: Oh, hello! Mind the springs. And that bit's still hot. [at tavern-desert; stand mari>]
- {mari} -> CS_C2_DT_Mari_Mari
- Bandit King -> CS_C2_DT_Mari_Bandit
