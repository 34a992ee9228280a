# Small Bridge, before the boss.
[at small-bridge; intro; music musCutEvil]
bop<: Welcome to the Small Bridge, a Murder Inc property. Your money or your life. Please have it ready.
mari> angry: That's him! That's the cat who took our savings! He gave me a receipt! [voice v_mari_conv_mad]
d> angry: Hey! You, sir! That money belongs to a town in trouble! [outR mari; voice v_d_conv_angryhey]
bop<: It did, yes. That's what makes it robbery. Is this your first time?
d> angry: I must insist that you give it back. All of it. And say sorry.
bop< sad: Sigh. A refund. Five minutes before my break.
bop<: Wait. Teal, polite, travels with a pickpocket. You're the ones who made Rock cry. I had to fill in a form.
lina> smug: That's us. Want to fill in another?
bop<: Not really. I have nine lives, and I've spent six of them on this bridge.
d>: Then step aside and enjoy the other three. We are crossing, and so is her money.
bop< angry: Fine. Complaints are handled by the claws department. One moment while I transfer you.
[outro]
