# Back in Dustop: the stranger has an offer.
[join kaz; at desert-town; intro]
sheriff< happy: The Bandit King, in my jail, asking for a broom. Never thought I'd see the day.
mari> happy: I did the handcuffs myself, Papa! I only cried afterwards! [voice v_m_yay1]
d> happy: She was magnificent, sir. The mine is yours again.
sheriff<: There's a bounty on that fella. It's about all that's left in the safe, but you've earned it.
lina> happy: Well, if you absolutely insi...
d>: We couldn't possibly. You need it for the roofs. But you might help us another way.
sheriff<: Name it, son. Is your friend all right? She's making a noise like a kettle.
lina> sad: I'm fine. I love roofs. We're looking for the Crystal Guardians. One's meant to live around here.
sheriff<: Guardians? Only in bedtime stories, miss. I wouldn't know where to start looking.
stranger>: Hmph. I would. [outL sheriff; outR mari d lina; voice v_kaz_conv_hmp]
mari< shocked: Eep! It's the laundry man! [voice v_m_eep]
lina< smug: Sunshine! How long have you been behind that post, waiting for a good line?
d<: If you've come for another fight, sir, might we have it outside town? They've only just swept.
stranger>: Tch. I watched you in the mine. You are less useless than you appear. It would be difficult not to be. [voice v_kaz_conv_tch]
stranger>: I know where the guardians are. I will lead you to them.
d< shocked: You will? But you told me to stand aside. You said I was clutter. [voice v_d_conv_huh]
lina<: Hmmm. And now he's a tour guide. What changed? Did somebody find out he can't win on his own? [voice v_lina_conv_hmmm]
stranger> angry: I have lost ONE fight, thief, and I was unconscious for the start of it! [voice v_kaz_conv_grr; shake]
stranger>: ...We have an enemy in common. The one who is opening your portal. The witch, Rita.
lina<: That name again. What did she do to you?
stranger> sad: Tch. Enough. You want her stopped. I want her ruined. It is the same road. [voice v_kaz_conv_tch]
d<: You're rude, you attacked us, and you are plainly hiding something.
d< happy: But you came back to help, and I don't think that was easy for you. We'd be glad to have you. [voice v_d_conv_okay]
mari< sad: Waaah! So you're all just going? To save the world? Right now? [voice v_mari_conv_waaah]
lina<: That's the idea. Aw, don't, you'll set Scales off.
d< sad: We'll come and visit. I promise. And you may keep the dry end of the scarf.
mari<: No, I mean... can I come? Not just as a guide. For good. All the way.
d> shocked: With us? But it will be dreadfully dangerous. There's a witch. [outR stranger]
mari<: I know. I'm scared already. But if those Dargons come, they'll come to Dustop too.
mari<: You helped my town for four buttons. And a sheriff goes where the trouble is. Papa taught me that.
mari< sad: Also I've never had friends before, and I'd like to keep doing it.
d> happy: There is nobody I would rather have. But I think you must ask someone else first.
sheriff< sad: Doggone it. You teach a kid one good thing, and she goes and learns it. [outL lina; turn mari]
sheriff< happy: Go on, {mari}. I'll mind the town. Oil your gun, write on Sundays, and make me proud. Prouder.
lina> happy: Welcome aboard, {mari}! Sheriff, you've got something in your eye. Both eyes. Runs in the family, huh?
stranger>: If everyone has finished leaking: the Fire Guardian waits in the Great Tomb, south, across the Desert. [outL sheriff; outR lina]
lina< smug: One thing first. I can keep calling you Sunshine, in front of people, forever. Or you can tell us your name.
stranger> angry: ...That is extortion. Very well. I will say it once.
[rename kaz]
[outro]
