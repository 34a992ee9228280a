duzeraz>: Hrm? Oh, it's you lot. What do you want to know? Questions are free. Answers, we'll see. [at guild-hall; stand duzeraz>]
- Mercenary Inc -> CS_C1_ST_Duzeraz_Merc
- Duzeraz -> CS_C1_ST_Duzeraz_Tris
- Evil Cave -> CS_C1_ST_Duzeraz_Evil
