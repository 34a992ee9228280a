# Orange Pass, before the boss: somebody is lying in the road.
[at orange-pass; stand stranger<; pose stranger rest; intro; music musCutNormal]
d>: Hm? Somebody has left a heap of purple laundry in the road. [voice v_d_conv_huh]
lina> shocked: Wah! The laundry's got a scythe. And a horn. That's a demon! [voice v_lina_conv_wah]
mari> angry: Don't just stare, he's hurt! Oh, his poor horn's snapped right off. [voice v_mari_conv_mad]
d>: He is breathing. He looks as if he has walked a long way, and fought for most of it.
mari>: We need shade, and water, and bandages. I've got some tape. It's for pipes, but...
lina> smug: Stand back, I have medical training. By which I mean a stick. [outR d]
lina>: Relax, {mari}. This is how you check on a demon. Poke. Poke, poke.
mari> shocked: I don't think you're meant to do it in the ear!
lina>: Hmmm. His eyebrow's twitching. One more, for science. Poke. [outR mari; voice v_lina_conv_hmmm]
stranger< angry: SYLANDRAAA! You will not take me lying down, you treacherous snake! [music musCutEvil; shake; voice v_a_charge1]
narrator: {LINA}!! [inL mari d; pose mari shocked; pose d shocked; voice v_d_conv_surprise; voice v_mari_conv_waaah]
lina> happy: What? He's cured!
stranger< angry: So she sends assassins after me. With a STICK. I will make you regret the insult.
d> shocked: Sir, there has been a misunderstanding! Sir? ...He isn't listening. Look out!
[outro]
