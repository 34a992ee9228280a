princess>: We have a saying here: run as fast as the wind, and it cannot blow you over. [at castle-hall; stand princess>]
- {lina} -> CS_C4_CT_Prin_Lina
- Wind Guardian -> CS_C4_CT_Prin_Prin
