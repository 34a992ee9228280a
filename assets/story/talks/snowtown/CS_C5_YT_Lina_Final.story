lina> happy: Aurora Island. We're really going! I used to skip rope to a song about it. [at tavern-fireside; stand lina>; inR d]
lina>: It's older than anything, and it hides up in the clouds. Only a handful of people have ever seen it.
lina>: It turns up on grey days, over a different bit of the world each time. The perfect getaway, and it's an ISLAND.
lina>: I wonder who Koras has waiting for us on the northern cliff. "Try not to squeal." Please. I've never squealed in my life.
