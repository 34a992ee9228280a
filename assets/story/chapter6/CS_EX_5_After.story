# Sepulcher, after the boss.
[at sepulcher; intro; music musCutEvil]
z< shocked: This does not add up. You are four weaklings. Four weaklings come to less than one of me.
d>: It doesn't go by adding, sir. Please, stop now, and let us fetch our... why is the floor moving? [shake 999 3]
mari> shocked: Ow! That was a bit of ceiling! We've knocked out all the pillars that were doing anything! [voice v_m_hit5]
z<: I undervalued you. It is not an error I make twice.
z< angry: I was being thrifty with my portals. No longer. I will tear one so wide that it can never be closed.
kaz> angry: He is running. Stop him!
z<: Keep the tomb. You will be needing one.
lina> shocked: He's gone, and he took the portal with him! Can he do that? Out, out, everybody out! [outL z]
d> shocked: This way! No, that way! Somebody else choose!
mari> sad: Cough, cough. One, two, three, and me. That's everybody. Oh, but Zozizu! That was our only way in! [at rift; steady]
kaz>: Tch. It was not. Look east. [voice v_kaz_conv_tch]
lina> shocked: That's not a portal. That's a piece missing.
d> shocked: A rift. Right across the sky and into the ground. He has put everything he has into it.
mari> shocked: It's still growing. If it keeps on like that, it'll reach Vitrenne by the weekend.
kaz>: Then he has nothing held back, and nowhere left to run. Good.
lina> smug: And it's big enough for even Zozizu to find her way out of. He's practically done us a favour.
d> angry: One more, then. Rest, mend, buy everything. And then to the Rift, to finish this.
[outro]
