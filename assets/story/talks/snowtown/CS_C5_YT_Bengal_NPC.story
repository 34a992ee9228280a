bengal> happy: This place warms my heart! Which is fortunate, as I have lost contact with the rest. [at tavern-fireside; stand bengal>]
- Cold? -> CS_C5_YT_Bengal_Bengal
- Adorable Snowman -> CS_C5_YT_Bengal_Yeti
- Wolf King -> CS_C5_YT_Bengal_Wolf
- Samurai King -> CS_C5_YT_Bengal_Samurai
