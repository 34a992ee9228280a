# Beach, after the boss.
[at shore; intro; music musCutNormal]
lina>: That's enough, Koohii. You're out of bombs and your hair's on fire. Can we please just talk? [inR koohii]
koohii< angry: I like it on fire! Keep the stupid hammer, it's no good anyway! This isn't over, traitor!
narrator: POOF! Koohii vanishes in a puff of smoke. [outL koohii]
lina> sad: I taught her that. She still coughs when she does it.
d>: She has dropped something. It has made rather a dent in the beach.
narrator: Received Zozizu's hammer! [sound Sound_Receive]
d>: You needn't tell me if you would rather not. But who was that?
lina<: Koohii. We were in the thieves' guild together, before I went respectable.
d> shocked: This is you being respectable?
lina< smug: You should have seen me before. I did the locks, and she did the walls the locks were in.
lina< happy: We shared a bunk for six years. She used to put a bit of her bun under my pillow when I'd had a bad day.
lina< sad: Then I left. It was sort of sudden. I didn't get around to saying goodbye.
lina< sad: She never used to be like that. Loud, yes. But she was laughing. What's happened to her?
lina<: And what's she got that's so hard she needs THIS to crack it?
d<: I expect we shall meet her again. Let's take the hammer back to Smalltown. You lift that end, and I'll lift the same end.
[outro]
