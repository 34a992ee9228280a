# Medium Forest, before the boss: a toll on the road to town.
[at forest-boulder; intro; music musCutEvil]
rock< happy: Hurr hurr. Boulder goes on road. Road stops. Rock is a genius of business.
lina> angry: Hey! You with the horns! Is that your boulder? [voice v_lina_conv_hey]
rock<: Is not boulder. Is toll gate. Property of Murder Inc.
rock< smug: One hundred gold, and Rock moves it. Then Rock moves it back. Is a lot of work, so, also tip.
lina> happy: Big, hoofed, blocks roads. That's the job, word for word. {d}! Over here, I found him!
d>: Phew... coming! You're very quick. Now, you did say it was a little job, so... [voice v_d_conv_relief]
d> shocked: THAT is the little job?! His club is bigger than my bedroom! [voice v_d_conv_surprise; shake]
lina> smug: The job's little. I never said he was.
d>: Excuse me, sir. Might you move the boulder for free? People need this road to get to town.
rock< angry: "Free"? Rock was warned about that word. Is bad word!
lina>: Worth a try. Now we do it my way: you take the front, I'll take the pockets.
rock< angry: No toll, no road! Rock gives you club instead! Club is free!
lina> happy: Here he comes, Scales. Try not to apologise!
[outro]
