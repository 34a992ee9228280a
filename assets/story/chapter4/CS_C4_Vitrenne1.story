# Arriving in Vitrenne: the party splits up.
[heal d; leave lina mari kaz; guest ZOZIZU2; at castle-town; intro]
lina< happy: Vitrenne! The floating kingdom. Watch the third step, it's loose. ...I'd guess. It looks loose.
mari> shocked: The whole town's in the AIR! What's holding it up? Can I look underneath? Can I borrow a bit?
d> happy: At last, somewhere built at a sensible height. The Wind Guardian must be close by.
kaz<: Tch. Ten thousand people, and all of them cheerful. We could search for a month. [voice v_kaz_conv_tch]
lina<: Not if we split up. We ask around, keep our ears open, and meet back here at sunset.
d>: Is that wise? In stories, splitting up is generally when it happens.
d>: But I suppose it's a very well-lit town. I'll try the taverns. People there seem to tell you things whether you ask or not.
lina<: Hmmm. Then I'll take the castle. No reason. I just have a feeling I could find my way around it. [voice v_lina_conv_hmmm]
mari> happy: Magic shops! I'll do the magic shops! And I need somebody tall, for the high shelves.
kaz< angry: No. Do not look at me. Let go of my mantle.
mari< happy: Come on, {kaz}! You can scowl at the prices! [turn mari]
lina< smug: And off he goes, the terror of the Necropolis. Sunset, Scales. Don't get adopted by anybody. [outL mari kaz]
d> happy: Sunset. I'll be the one who is early. [voice v_d_conv_okay]
[outL lina; outR d; outro]

[intro]
d< sad: Six taverns. I have been given fourteen opinions about the weather and a pickled egg, and not one word on the Wind Guardian.
(zozizu?)>: YOU.
d<: Good afternoon! I wonder, do you happen to know the Wind Guar...
(zozizu?)>: TAIL. BOY.
d< shocked: Oh, no. I know that voice. So do my teeth.
zozizu> angry: FOUND YOU! GOGGLES TOOK A JOB AND DID NOT TELL THE COMPANY! THERE IS A FORM FOR THAT!
d<: The four buttons? I did say we ought to ask. {lina} is at the castle, if you'd like to...
zozizu> angry: CASTLE IS FAR! YOU ARE NEAR! SO IT IS YOUR FAULT!
d<: I'm not sure that is how fault works.
zozizu> happy: YOU WILL WORK IT OFF! SOMEBODY IS YELLING "HELP" AT THE LIGHT TOWER, WEST OF TOWN! WE GO!
d<: A distress call? Well, of course, if somebody needs help. But I must be back by sunset.
d< shocked: And I can walk! Miss Zozizu! That's my tail! It's attached!
zozizu> happy: WOOOO! IT IS LIKE A HANDLE! [voice v_p_woo3]
d< sad: Ugh. I did say this is when it happens. [voice v_d_conv_ugh]
[outro]
