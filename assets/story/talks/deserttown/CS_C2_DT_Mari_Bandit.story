mari>: I've asked the bandit leader to leave the mine sixteen times. I even did one in joined-up writing. [at tavern-desert; stand mari>; inR d]
mari> angry: And whenever I go to arrest him, he hides. It's very hard to arrest somebody who won't join in.
d<: It still surprises me that you're a sheriff. I mean that nicely.
mari> happy: It surprises me too! But Papa and I are partners. He does the glaring, and I do the forms.
mari>: So we've got to go to the mine, west of town, and bring him in. I've oiled the handcuffs so they won't pinch.
