kaz>: I have my reasons. They are my own, and they do not improve with airing. [at tavern-desert; stand kaz>; inR d]
kaz>: You will have to trust me. ...You already do, don't you? Tch. How have you lived this long?
