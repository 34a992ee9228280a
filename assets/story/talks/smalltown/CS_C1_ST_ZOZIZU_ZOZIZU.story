zozizu> happy: ZOZIZU IS ZOZIZU! IT IS SPELLED HOW IT SOUNDS! LOUD! [at guild-hall; stand zozizu>; inR d]
d<: It's a pleasure. Could you tell me a little about where the Oracle lives?
zozizu>: YOUR TAIL LOOKS FUNNY.
d<: Oh. It's quite an ordinary one. But, about the Oracle...
zozizu>: IT GOES THIS WAY. THEN IT GOES THAT WAY.
zozizu> happy: CAN ZOZIZU SMASH IT?
d< shocked: No! Certainly not!
zozizu> sad: ...FINE. NOBODY EVER LETS ZOZIZU HAVE ANYTHING.
d< sad: I think I shall stand with my back to the wall for a while.
