d<: Excuse me, has somebody left this kettle here? It seems to be looking at me. [at tavern-port; stand guide>; inR d]
mari> happy: That's not a kettle! Well, not any more. It's my newest invention! I call it the Guide! [slideL guide]
guide>: GREETINGS. I AM THE GUIDE. I DO NOT KNOW WHERE ANYTHING IS.
lina< smug: Oh, good, now there's two of you. So what does it do?
guide>: I CAN RENAME ANY HERO. NO QUESTIONS ASKED. I ALSO CONTAIN TEN JOKES.
mari> happy: It's in case anybody's got a name they typed in a hurry. And I wrote all the jokes myself!
mari>: You don't have to laugh. It's just that it can tell if you don't.
d< happy: Then I shall certainly try it. How do you do, Guide?
