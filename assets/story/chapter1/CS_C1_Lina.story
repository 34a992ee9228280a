# Medium Forest, the first room: a thief has been watching.
[heal; join lina; give BOMB1 3; at forest; intro; music musCutNormal]
d> sad: That makes eleven creatures I have wished a good morning, and eleven that have bitten me. [voice v_d_conv_ugh]
(thief): Twelve. You missed the one that's still hanging off your tail. [voice v_lina_conv_giggle]
d> shocked: Who said that? Was it you, tree? I'm so sorry, I didn't know trees could talk here. [voice v_d_conv_huh]
(thief): Oh, this is the best day I've had in ages. Higher. Left a bit. Now step back, I'm coming down.
d> shocked: Waah! A person! The tree has dropped a person! [voice v_d_conv_surprise]
thief< happy: Hi! Nice swordwork back there. I liked the part where you apologised. So what are you, and are you lost? [voice v_lina_conv_hello]
d>: I am a dragon, miss, and my name is {d}. I'm not lost. I just don't know where I am yet.
thief< smug: Ahh, {d}. Very dignified. I'm going to call you Scales. What brings you to the woods, Scales? [voice v_lina_conv_ahhh]
d>: I must find the Oracle. It is terribly urgent.
thief<: An Oracle, right. What does this Oracle look like?
d>: ...Wise, I should think.
thief<: Uh-huh. And lives where?
d> sad: I was hoping to ask the Oracle that.
thief< shocked: No face, no address, and you just picked a direction and started walking?
d>: I picked it very carefully.
thief< happy: Oh, I'm keeping you. Lucky for you, finding things is most of my job. Sometimes before they're lost. [voice v_lina_conv_giggle]
thief<: My boss in Smalltown knows everybody. I've one little job to finish at the far end of this forest, and then I'll walk you there.
d> happy: You would do that for a stranger? Then please let me help with your job. It's only fair.
thief<: Deal! Here, hold these three grenades. Not by the pin. Throw one if we get crowded.
d>: Thank you, Miss... oh, how rude of me. I'm holding your explosives and I haven't even asked your name.
thief< smug: You'll be hearing it a lot. You're looking at the future greatest thief in all the world, the one and only...
[rename lina]
[outro]
