# Orc Tower, after the boss: a stranger.
[at orc-tower; intro]
carl> shocked: Help! Oh, help! Something threw me out! It picked me up like a bun!
d< shocked: Carl! Where is Miss Zozizu? [voice v_d_conv_huh]
carl> sad: Still inside. We had nearly reached the back of it, and there was somebody standing there. Just waiting.
z?<: Somebody who objects to having his property hammered. [slideR d>; music musCutEvil]
d> shocked: Those horns. Those wings. You're a dragon! But there are no others here. There can't be.
z?<: An initiate's scarf. So they are still handing those out. Did they tell you it was an honour?
d> angry: Whoever you are, sir, our friend is in there. Stand aside, or we shall have to make you.
z?< smug: Good. I have been wanting to see what they bought with you.
[outro]

[intro; stand z<]
d> angry: Hyaaaah! ...He caught it. He caught my sword with two fingers. Aagh! [voice v_d_rage]
lina> shocked: Behind you, big guy! Wait, where did he... OOF! [outR d; voice v_l_hit3]
mari> shocked: I hit him! I hit him six times! Why isn't he... aaah! [outR lina; voice v_m_hit5]
kaz> angry: You will not touch her ag... GAH! [outR mari; voice v_a_hit4]
carl> angry: I have never lost my temper before, but I believe this is IT! RRRAAAAGH! [outR kaz; voice Sound_MonsterRoar2]
z?<: Noted.
d> sad: Carl... no... stay down... [voice v_d_conv_ugh]
z?<: Five of you, in eleven seconds. I had budgeted for twenty. [outR carl; sound Sound_MonsterDeath]
z?<: This portal has been hammered out of true. It is no further use to me. Let it close.
d> shocked: No! She's still in there! Please!
z?<: Yes. She is. I ought to finish you as well, but I pay what I owe, and you killed the Dargon King for me.
z?< smug: Your lives are your wage. We are now even. Do not apply for further work.
d> sad: Wait... Who are you? Why would a dragon do this?
d> sad: Gone. And the portal with him. We said we would guard it. We promised her. [at orc-tower-shut; outL z; music musCutSad; voice v_d_conv_ugh]
lina> sad: Ow. Everybody shout if you're dead. ...I never even saw him move.
kaz> sad: {mari}. Open your eyes. That is an order. ...Please.
mari> sad: I'm okay. My hat took most of it. But Zozizu... it's so quiet.
orcacle>: It is, isn't it? I came as soon as I knew it was going to have happened. [outR lina kaz mari; slideL d<]
d< sad: Madam Orcracle! Your niece... I am so sorry. I wasn't strong enough.
orcacle>: Hush. She's alive, and I should know; I can see her next birthday, and we lose the roof.
lina<: Then who was that? He went through us like a cat through curtains.
orcacle> sad: He calls himself Z. It's all he has kept of his name. Rita has been working for him from the start.
lina< angry: Hey, hang on! You knew about him? You could have mentioned it back on the beach! [voice v_lina_conv_hey]
orcacle>: And would you have gone, {lina}, if I'd told you there was something worse after the end of the world?
lina<: ...I'd have asked for more money.
carl> sad: Please, Great Orcracle. She's all alone in there, and I've still got her lunch.
orcacle>: Then you had better take it to her. All his portals lead to the same place, and he has built a second.
orcacle>: It's in the Sepulcher. South from here, across the Desolate. Reach it, and she can be brought back. [outR carl]
d< sad: He will be guarding it. And he beat all of us without putting his other hand out.
orcacle>: He caught you tired, and he caught you one at a time. I shouldn't let him do either again.
orcacle>: And you know that name, little dragon. I saw your face. Tell them on the way.
orcacle>: Now I must see to Carl. He is about to find out that he's been sitting on the sandwiches.
lina<: Right. I've been flattened by better people than him. Well, no. But I'm still cross. [outR orcacle]
kaz<: Hmph. He spared us. As a WAGE. [voice v_kaz_conv_hmp]
kaz< angry: I intend to hand it back.
mari< angry: She'd come for any of us. She'd come through the wall.
d> angry: Then so shall we. South, to the Sepulcher.
d>: Hold on, Miss Zozizu. And if you can, try not to break anything that's holding you up.
[outro]
