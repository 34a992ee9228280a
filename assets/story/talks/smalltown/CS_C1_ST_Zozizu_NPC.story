zozizu> happy: WOOOOOOOOOOOOOOOOOOOOOOOO! [at guild-hall; stand zozizu>]
- ZOZIZU -> CS_C1_ST_ZOZIZU_ZOZIZU
- Hammer -> CS_C1_ST_ZOZIZU_Hammer
