# Aurora Island, after the boss: the portal will not close.
[at aurora-island; intro; music musCutEvil]
rita< sad: Ooh... my hip. My hat. My beautiful spell, all in bits.
rita< angry: You fools! You think you've won? It's too late! It doesn't need me any more! [voice v_ri_fools2]
narrator: KRRRAAA-KOOOM! The sky tears open from end to end. [sound Sound_Thunder; shake 5 10]
d> shocked: It's opening all the way! I can hear them!
lina> shocked: The crystals, Scales! Now would be good!
d> angry: Fire, earth, wind and water! By the four guardians, I bid you CLOSE! ...Please!
narrator: {d} holds the crystals high. They twinkle prettily. Nothing else happens.
d> shocked: Why isn't it working? Am I holding them upside down?
rita< smug: Fools, fools, fools. It's a door, dearie, and it opens outward. [voice v_ri_fools1]
rita<: It can only be shut from the other side. From their world. Under the nose of their king.
rita< sad: And you've broken the only leash. So now he'll come through and eat everyone. Including, I notice, me.
kaz> angry: Why should we believe a word? [outR lina]
rita< angry: Because I'm old and I'm frightened and I live here too, you silly boy! If you fail, I'm as doomed as the rest.
rita<: So run along and be heroes. I shall be under something.
d> sad: From the other side. ...Ah. So that's why the briefing was so short. [outL rita; voice v_d_conv_ugh]
d<: Well! That's quite simple. I shall pop through and shut it. You three wait here. [outR kaz]
mari>: But if you shut it from in there, how do you get back out?
d< sad: I am rather used to portals that only go one way.
d<: It's what I was sent for. You have all been so much more than I hoped. Please tell Mr Duzeraz that I resign.
lina> angry: No.
d< sad: It isn't really a thing one can say no to.
lina> angry: Watch me. I told you never to stand between me and an explosion again. This is just a bigger one.
lina>: You'd get lost anyway. And there's no place I can't break out of. I'm coming.
d< sad: {lina}...
mari> sad: I'm c-coming too. I said for good. I said all the way. You were there, you heard me.
mari> angry: And I'm going to cry the whole time, and you'll just have to put up with it!
d< sad: {mari}, your father...
kaz>: I was told to keep travelling with you. I do not disobey that lady.
kaz>: ...And I would have come if she had not. Repeat that, and I will deny it.
d< happy: {kaz}. Oh, dear. I'm making the face, aren't I?
lina> happy: You really are. Go ahead, we'll allow it.
d< happy: Thank you. I came here to save somebody else's world, because I was told to.
d< angry: Now I am going to save my own, because it's where my friends live. Into the Abyss. Together!
[outro]
