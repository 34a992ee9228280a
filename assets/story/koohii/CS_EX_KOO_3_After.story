# Edge Forest, after the boss: the rest of the story.
[at forest; intro; music musCutNormal]
koohii< angry: Ow! All right! Take the twig! I've finished with it anyway!
narrator: Received the magic wand! [inL lina; sound Sound_Receive]
koohii< smug: I know how it works now. I figured it out, me, all by myself. Turns out I never needed you for the clever bits.
lina> shocked: Koohii, listen, you mustn't wake it up! You don't know what it...
narrator: POOF! Koohii vanishes in a puff of smoke. [outL koohii]
lina> sad: ...does. I really wish I'd never taught her that.
kaz>: You have been chewing on the end of this story for two towns, thief. Spit it out.
lina< sad: The crystal wasn't empty. It was tainted. That night I woke up, it was whispering to her. In my voice.
lina< sad: Telling her she was small, and nobody wanted her, and it could fix that.
mari> shocked: That's horrible! What did you do? [outR kaz]
lina<: What I'm good at. I told her to meet me on the roof, and while she waited, I stole it.
lina<: I took it to the Clerics, and they locked it away. All but a splinter, it looks like.
lina< sad: You don't rob your partner. It's the guild's only rule. So I kept walking.
lina< sad: I thought if she hated me, at least she'd be herself while she did it.
kaz>: This wand has been drained to the core. She has been using it to feed the thing. If she gets the whole stone, she can wake it. [outR mari]
kaz>: ...You did right, for what it is worth. You merely did it like a coward.
lina<: Thanks, Sunshine. That's weirdly the nicest thing anyone could have said.
kaz>: The Clerics keep their relics on a ship, I believe. Always moving, so that no thief can find it.
kaz>: It would take a lunatic with a great many bombs.
kaz>: Ah.
d<: Then we shall keep our eyes open, and watch the job boards for anything to do with boats. [outL lina]
d<: She isn't only a thief we have to catch. She's a friend we have to get back. Now, let's return this wand.
[outro]
