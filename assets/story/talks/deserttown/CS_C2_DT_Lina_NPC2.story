lina> happy: Want a drink? They've got cactus juice, or cactus juice with the spikes left in. [at tavern-desert; stand lina>]
- Fire Guardian -> CS_C2_DT_Lina_Tomb
