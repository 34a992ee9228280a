mari> happy: Look at all the boats! I hope I get to ride on one some day. Even a parked one. [at tavern-port; stand mari>]
- Earth Guardian -> CS_C3_PT_Mari_Orrora
