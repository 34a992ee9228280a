bengal>: The Spider King has a dream: the whole world, from pole to pole, covered in cobwebs. [at tavern-port; stand bengal>; inR d]
bengal> shocked: Imagine it. That feeling when one gets on your face. FOR EVER.
bengal>: He had me once, trussed up like a ham. But I knew that spiders fear fire.
bengal> smug: So I set myself alight, and gave him a hug.
bengal>: He fled shrieking. So did I, in the same direction, which he took for pursuit.
bengal>: And now he is back. You may have this one. My eyebrows have only just returned.
