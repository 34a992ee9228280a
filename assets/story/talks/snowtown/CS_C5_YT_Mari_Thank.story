mari>: Um, {d}? In case it's too noisy later: thank you for bringing me along. [at tavern-fireside; stand mari>; inR d]
mari> happy: I've been frozen and squashed and chased by a mummy, and it's the best time I ever had. I've got THREE friends. I made a list.
mari>: Now let's stop that witch, before she hurts anybody else's.
