king> happy: My daughter, safe and sound! Oh, it was ghastly. There I was, halfway through a pheasant... [at castle-hall; stand king>; inR d]
king> angry: ...when in bursts this old sorceress, all cackles and elbows! Naturally I sprang into action!
princess> smug: You sprang under the table, Father. [turn king]
king>: To protect the legs! Happily, that mercenary fellow drove her off. We pay for his Gold Protection Plan. Worth every tower. [outR princess]
king> sad: I couldn't have borne it, you see. Not again. My youngest was stolen from her bed when she was four.
king> sad: Copper hair, she had. Always taking things out of my pockets. I still lay her a place at every banquet. It's why I have so many.
