sheriff>: Only know what my granny told me. She said a great figure used to rise up over the sky, with a crystal as bright as the sun. [at tavern-desert; stand sheriff>; inR d]
sheriff>: One of a whole bunch of guardians, she said, all looking after the land.
sheriff>: Can't swear it's true. She also said my face would stick like this, and... well, that one did come to pass.
sheriff>: But if you do find him, son, go careful. Out here, anything that old and that hot has generally got a temper.
