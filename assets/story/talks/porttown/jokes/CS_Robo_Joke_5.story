guide>: WHAT DID THE SUN SAY TO THE MOON? [at tavern-port; stand guide>]
guide>: "YOU HAVE BEEN OUT ALL NIGHT AGAIN. I HOPE THIS IS JUST A PHASE."
