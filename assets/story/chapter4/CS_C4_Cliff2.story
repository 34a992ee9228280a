# Cliffside, after the boss.
[at cliffside; intro; music musCutEvil]
bop< sad: That's eight. I'm down to my last life, and I was saving it for retirement.
d>: Then please stop spending it on us. Let us by.
bop<: Can't. The boss gave me this little crystal for emergencies. "Take one with water." ...Gulp.
mari> shocked: He ate it! You're not supposed to eat them! Are you? Have we been doing it wrong? [outR d]
bop< happy: Oh. OH. I feel RESTED. So this is what other people feel like! I could fight ALL DAY! [shake 10 5]
kaz> angry: Grrr. Every wound, closed. We do not have time to do that again. [outR mari; voice v_kaz_conv_grr]
ninja>: Then don't. [outR kaz]
d> shocked: Waah! Where did you come from? There's nothing there but sky! [voice v_d_conv_huh]
ninja>: The wind blew me here. I will see to the cat. Go on over the Highlands; the girl has not got long.
d>: We can't leave you to face him alone. We haven't even been introduced.
d>: ...But you're right. Thank you, whoever you are. Everyone, run! [voice v_d_conv_okay]
bop< angry: Excuse me, there's a queue. I'm not going to be distracted by some... what is that? Is that string? [outR d; slideR ninja]
ninja> smug: It has a feather on the end. Come and get it.
bop< shocked: I am a senior manager. I will not... it's getting AWAY! Come back here! [outL ninja bop]
[outro]
