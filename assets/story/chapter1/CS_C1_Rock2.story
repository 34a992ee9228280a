# Medium Forest, after the boss.
[at forest-boulder; intro; inR rock; music musCutEvil]
rock< sad: Ow, ow, ow. Customers are not supposed to hit back. Was not in the training.
rock< angry: This is not over! Rock is telling Bop! MOOOOOve, trees! [outL rock]
lina> happy: And that's one road reopened. Not bad, for somebody who talks to trees. [music musCutNormal]
d>: Thank goodness. Is everyone in these parts either very large or hiding in a tree? [voice v_d_conv_relief]
lina<: Some of them are old and sit behind desks. Come and meet one. Smalltown's just past the edge of the forest.
d> happy: Lead on. I should very much like to visit somewhere that doesn't bite.
[outro]
