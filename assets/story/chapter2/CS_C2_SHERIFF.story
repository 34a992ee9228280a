# Arriving in Dustop.
[at desert-town; intro]
sheriff< angry: That's far enough, strangers. If you've come to rob us, you'll have to wait till we've got something again.
mari> happy: Papa, it's me! I brought mercenaries! I lost all the money, but I brought them!
lina> happy: Hello! Mercenary Inc, special no-money offer. [voice v_lina_conv_hello]
d>: Good afternoon, sir. We're very sorry about your town. It must have been nice with the roofs on.
sheriff< happy: Pumpkin! Well, I'll be. Hang the money, you're home in one piece. Much obliged to you both.
sheriff<: I'll give it to you plain. A month back, a gang of bandits rode in and took our mine, west of town.
sheriff<: That mine's all we've got. We dig the metal, the smiths up north make swords of it, and everybody eats.
sheriff< sad: Now we can't dig. And every few days they come down and turn the town over like a mattress.
sheriff<: Always hollering the same thing. "Where's the gold? Where's the gold?"
mari< angry: And there isn't any! It's just plain metal, all the way down! [outR mari; inR mari]
mari< sad: We told them and told them. They said that's exactly what people with gold would say.
mari<: They even dug up the school. We don't know why. It's not a very good place to hide gold.
sheriff<: I've locked up a dozen, and the jail only sleeps two. They just keep coming.
lina>: Gangs are like that. You can trim the edges all year. Who's in the middle?
sheriff<: Calls himself the Bandit King. Sits at the bottom of the mine. Lick him, and the rest'll scatter like hens.
lina> smug: One loudmouth in a hole. We've had worse this week.
d>: We'll go at once. Is the mine easy to find one's way around? I have a poor record with directions.
sheriff<: It's a maze. But {mari} knows every plank of it, so she'll guide you.
sheriff< smug: Besides, you'll want an officer along to make the arrest.
mari<: Um. That's me. The badge isn't a toy. I'm the sheriff too. [inR mari; voice v_mari_conv_um]
sheriff< happy: Sworn in last spring. Cried all through the oath, then shot the cork out of a bottle at ninety paces.
lina> shocked: I was calling you Sheriff as a joke! I've been picking locks in front of you for three days!
sheriff<: I'll put that down as a figure of speech, miss. Bring my girl back safe.
d> happy: We will, sir, and your mine too. West it is. After you, Sheriff. [voice v_d_conv_okay]
mari< happy: R-right! Follow me! And, um, we'll talk about the locks later.
[outro]
