# Orc Tower, the first room.
[at orc-tower-shut; intro]
unseen<: INTRUDERS. THIS TOWER HAS A MASTER. LEAVE ON YOUR LEGS, OR LEAVE WITHOUT THEM. [shake 10 5]
mari> shocked: Eep! It had two voices! One was inside the other one! [voice v_m_eep]
d> sad: That is another hybrid. A much stronger one.
lina>: You've been quiet ever since the beach, Scales. You've heard of these, haven't you?
d< sad: In a book I wasn't supposed to read. One takes a Dargon's essence and fuses it with a living host.
mari> sad: Living? So the orc's still in there? And he knows?
d< sad: Yes. And the bones only fell because I broke their world. So every one of these poor people is, in a way, my...
lina> angry: Oh, no, you don't. Somebody stop him, he's going to apologise to the whole island.
kaz> angry: Ugh. I have tried blaming myself, dragon. It saved nobody. Pull yourself together and climb. [voice v_kaz_conv_ugh]
d<: ...You're right. Thank you. Up we go.
[outro]
