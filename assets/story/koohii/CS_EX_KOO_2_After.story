# West Mine, after the boss.
[at mine; intro; music musCutNormal]
koohii< angry: Fine! Have your magnet! It doesn't even stick to crystals! Catch it with your FACE!
lina> shocked: Ow! Crystals? Koohii, wait! Tell me you're not...
narrator: POOF! Koohii vanishes in a puff of smoke, coughing. [outL koohii]
d>: Are you hurt? It seems to have stuck to your goggles.
lina> sad: I'm fine. Leave it. It's sort of comforting.
mari>: Um, I don't want to pry. But what was all that about? The roof, and the buns? [outR d]
lina<: Old guild stuff. It's boring. There's hardly any explosions in it.
mari>: I'm a sheriff. I can tell when somebody's got a statement in them.
lina<: ...Okay. Our last job together. We got into a vault under an old temple, and it was empty, except for one crystal.
mari> shocked: Like the guardians' ones?
lina<: That's what we hoped. But it was a dud. Dull as a doorknob, and not a spark of power in it.
lina< happy: Koohii didn't care. She said we'd find a way to wake it up, and then nobody would ever look down on us again.
mari>: That doesn't sound so bad.
lina<: She kept it under her pillow. Talked to it. Stopped eating her half of things.
lina< sad: And one night I woke up, and she was asleep, and I could have sworn that it was...
mari> shocked: Was what? It was what?
lina< happy: ...Wow, is that the time? This magnet's really heavy on the neck.
mari> angry: You can't stop THERE! That's against the law! I'll make it be!
lina< sad: Another day, Sheriff. I've never told it out loud, and I don't come out of it well.
lina<: Come on. Let's get this back to your dad before I collect every nail in the mine.
d>: To Dustop, then. And whenever you're ready for the rest, we shall be ready too. [outR mari]
[outro]
