# Crystal Bridge, the first room: the way home.
[at crystal-bridge; intro; music musCutSad]
lina<: Two crystals down. Hey, Scales, when it's all over and you go home, what's the first thing you'll do?
d> sad: Oh. Didn't I say? I don't go home.
lina< shocked: Wah! What? No, you did NOT say! [voice v_lina_conv_wah]
d>: The dragons' portal only goes one way. That's why they sent just one of us. It would have been wasteful to send two.
d> sad: It was a great honour to be chosen. My mother knitted the scarf. She made it long, so that I could grow into it.
mari< sad: And I blew my NOSE on it! Oh, that's the saddest thing I ever... You can have my room! I'll sleep in the shed!
lina<: Listen. I've left a home behind too. The trick is, you pick up another one while nobody's looking.
kaz<: It seems to be a condition of joining this party. You will not be without a roof, dragon. I will find a larger crag. [outL mari]
lina< happy: That's three offers. So this is your world now, and you're stuck with us. Got it? [outL kaz]
d> happy: Got it. Thank you, all of you. Well! If it's going to be my world, we had better go and save it.
[outro]
