mari>: Me? Oh, I'm not very interesting. I like making things. There's scrap lying all over Dustop, and it looks so lonely. [at tavern-desert; stand mari>; inR d]
mari>: Actually, um. I made you something on the way here. It's a tail warmer. It's clockwork.
mari> happy: Don't wind it up indoors. It's just to say thank you for coming. So, thank you, Mr Scales!
d< happy: It's beautiful! And it's only smoking a little. But, er, Mr who?
mari>: Mr Scales. Is it Sir Scales? Oh no, are you a doctor?
d<: It's {d}, actually.
mari> shocked: Oh NO! I'm so sorry! {lina} always calls you that, so I thought... I've ENGRAVED it!
