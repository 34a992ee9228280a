# Doom Lair, after the boss.
[at doom-lair; stand koohii<; pose koohii rest; intro; music musCutSad]
lina> shocked: Koohii! She's shrinking. Let me through, let me through!
lina> sad: Koohii? Come on. Get up and call me something.
lina> sad: She's so light. She's not moving. Why isn't she moving?
lina> sad: This is my fault. I should have told you. I should have just gone up on that stupid roof and told you.
lina> sad: I said it was to protect you. But I was scared you'd pick the crystal, and I didn't want to be there to see it.
lina> sad: So I left you alone with the one thing it kept telling you. And I made it true.
lina> sad: You can have the bottom bunk. You can be the greatest thief in the world. I'll be second.
lina> sad: Just wake up. Please. I've brought two buns.
koohii< angry: ...You're dripping on me. [inR koohii; music musCutNormal]
lina> happy: KOOHII! You're alive! You're tiny! You're perfect!
koohii< angry: Get off! I'm average! And don't think this makes us friends, just because you said all that. Which I didn't hear.
lina> smug: Not even the part about the bottom bunk?
koohii< angry: I'm HOLDING you to that! I mean, what part? Shut up! Goodbye forever!
narrator: POOF! Koohii vanishes in a puff of smoke. Somebody coughs. [outL koohii]
d> happy: That was the old smoke. And look, she has dropped something.
d>: No, not dropped. It's been put down quite carefully, on a handkerchief.
narrator: Received the tainted crystal! [sound Sound_Receive]
kaz>: It is trying to tell me that nobody likes me. Amateur. I will carry it. [outR d]
mari> sad: But she's gone again! Aren't we going after her? She's all hurt! [outR kaz]
mari>: I could track her. She's left little sooty footprints. They go behind that rock and, um, stop.
d>: I think we had better not notice that rock. [outR mari]
lina< happy: What rock? No, she's long gone. Miles away. She always did need a good sulk before she could make up.
lina<: Let's get that thing back to the Clerics. And tell them to buy a better boat.
mari>: Okay. What are you writing? And isn't that our only elixir? [outR d]
lina<: Nothing. Shopping list. And it's gone off, so I'm leaving it here. On this flat stone. Next to these buns.
lina< smug: WELL, WE'RE ALL GOING NOW.
lina< happy: ...See you, partner.
d> happy: YES. WHAT A PITY THAT NOBODY IS HERE. Was that all right? [outR mari]
narrator: ... [outL lina; outR d]
koohii<: Worst acting I ever saw.
koohii<: Littering, too. Somebody ought to steal this, to teach her a lesson.
narrator: Koohii received an elixir! [sound Sound_Receive]
koohii< shocked: Koohii received a letter. ...From her. It's got a wax seal and everything. [sound Sound_Receive]
koohii< sad: "Same roof, any night you like. I'll wait as long as it takes. It's my turn."
koohii< happy: Stupid. She'll catch cold. ...I'd better bring coffee.
[outro]
