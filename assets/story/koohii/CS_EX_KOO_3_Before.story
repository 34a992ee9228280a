# Edge Forest, before the boss: who stole the magic wand.
[at forest; intro; music musCutNormal]
koohii<: Swish, flick, and the little splinter glows. It GLOWS. Oh, I'm close. I'm so close.
koohii< happy: Didn't need a hammer. Didn't need a magnet. Just needed to ask it nicely, with a stick.
koohii< smug: Now all I need is the rest of it, and then they'll see. They'll have to look UP to see.
lina>: You still talk to yourself when you work.
koohii< shocked: GAH! Don't DO that! I'm holding five kinds of explosive!
lina> sad: I'm not here to fight. I came to say something I should have said years ago.
lina> sad: I'm sorry. I left you on that roof, and I didn't explain, and you deserved better. I've missed you.
koohii< shocked: ...You mean that?
lina>: Every word. Check my fingers, they're not even crossed.
koohii< sad: All this time, that's all I wanted to hear.
lina> happy: Really?
koohii< happy: Oh, {lina}. Of course I forgive you. Come here. Let's be partners again, just like before.
lina> happy: Koohii! Oh, I was so afraid you'd...
koohii< smug: NOT! Ha! Your FACE! You thought somebody was going to be there, and then they weren't! How's it feel?
lina> sad: ...Pretty bad, actually.
koohii< sad: Good. That's... good. That's what I wanted.
d> angry: That was unkind, miss. And that wand isn't yours. Please give it back.
koohii< angry: Stay out of it, newt! I'm having a wonderful time! BOMBS!
[outro]
