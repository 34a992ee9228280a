# Light Tower, before the boss.
[at light-tower; intro; music musCutEvil]
zozizu> angry: TOP OF THE TOWER! WHO YELLED HELP? COME OUT, COW! ZOZIZU CAN SEE YOUR HORNS!
rock< happy: Help, help. Hurr hurr. Was Rock all along. Rock did a lady voice.
d> shocked: You! From the forest! What are you doing up here? There isn't even a road to block. [slideR zozizu]
rock< smug: Bop sent Rock. Is very sinister plan. Rock is to climb tower, and yell help, and then...
d<: ...Yes? And then? [turn d]
rock< sad: Rock wrote it on hand. Then Rock had jam. Wait. It starts with a "kuh". Or ends with one.
zozizu> angry: TOO MUCH THINKING! IT IS MAKING ZOZIZU ITCH! [slideL zozizu; slideR d>]
zozizu> happy: HAMMER WILL HELP YOU REMEMBER! WOOOO! [voice v_p_woo1]
[outro]
