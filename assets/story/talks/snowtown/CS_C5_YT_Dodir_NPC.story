dodir>: ... [at tavern-fireside; stand dodir>]
- Dodir -> CS_C5_YT_Dodir_Dodir
- Girl -> CS_C5_YT_Dodir_Girl
