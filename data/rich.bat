Hello!  你好！
Good morning!  早上好！
Good afternoon.  下午好。
Good evening.  晚上好。
Hi, how are you?  嗨，你好吗？
I'm fine, thank you. And you?  我很好，谢谢。你呢？
Not bad, thanks.  还不错，谢谢。
Pretty good.  挺好的。
Same as usual.  老样子。
How's it going?  最近怎么样？
How have you been?  你最近过得怎么样？
What's up?  有什么新鲜事吗？
Long time no see.  好久不见。
Nice to meet you.  很高兴认识你。
Pleased to meet you.  见到你很高兴。
Nice to see you again.  很高兴再次见到你。
Let me introduce myself.  我来自我介绍一下。
My name is Li Ming.  我叫李明。
This is my friend Tom.  这是我的朋友汤姆。
Where are you from?  你是哪里人？
I'm from Beijing.  我来自北京。
What do you do?  你是做什么工作的？
How's your family?  你家里人都好吗？
Say hello to your parents for me.  替我向你父母问好。
Welcome!  欢迎！
Welcome back.  欢迎回来。
Come in, please.  请进。
Make yourself at home.  别客气，就当在自己家一样。
Lovely day, isn't it?  天气真好，是吧？
What are you up to this weekend?  你这个周末打算做什么？
Did you have a good weekend?  你周末过得好吗？
What do you do for fun?  你平时有什么爱好？
I'm into music and sports.  我喜欢音乐和运动。
Have you been here before?  你以前来过这里吗？
How long have you lived here?  你在这里住了多久了？
What a small world!  世界真小！
Are you busy these days?  你最近忙吗？
It's been a long week.  这一周真漫长。
Any plans for the holiday?  假期有什么打算吗？
Guess what?  你猜怎么着？
By the way.  顺便说一下。
That sounds interesting.  听起来很有意思。
Really?  真的吗？
I see.  我明白了。
No kidding!  不是开玩笑吧！
That's great news!  真是个好消息！
Good for you!  真替你高兴！
Congratulations!  恭喜！
Happy birthday!  生日快乐！
Happy New Year!  新年快乐！
Merry Christmas!  圣诞快乐！
Have a nice day!  祝你今天愉快！
Cheers!  干杯！
Good luck!  祝你好运！
Take it easy.  放轻松。
How much is this?  这个多少钱？
How much does it cost altogether?  一共多少钱？
Can I try it on?  我可以试穿一下吗？
Where is the fitting room?  试衣间在哪里？
Do you have this in a smaller size?  这个有小一号的吗？
Do you have it in another color?  这个有别的颜色吗？
It's too expensive.  太贵了。
Can you give me a discount?  能给我打个折吗？
Is this on sale?  这个在打折吗？
I'm just looking, thanks.  我只是随便看看，谢谢。
I'll take it.  我买了。
Can I pay by card?  可以刷卡吗？
Can I pay with my phone?  我可以用手机支付吗？
Cash or card?  付现金还是刷卡？
Here's your change.  这是找您的零钱。
Could I have a receipt, please?  请给我一张收据好吗？
Can I return this?  这个可以退货吗？
I'd like to exchange this.  我想换一下这个。
Where can I find the milk?  牛奶放在哪里？
Do you need a bag?  您需要袋子吗？
It doesn't fit.  不合身。
It suits you.  这很适合你。
That's a good deal.  真划算。
Buy one, get one free.  买一送一。
Does it come with a guarantee?  有保修吗？
When does the store close?  商店几点关门？
Where is the checkout?  收银台在哪里？
Can you gift-wrap it?  能帮我包装成礼物吗？
I'm looking for a pair of shoes.  我在找一双鞋。
Sorry, it's out of stock.  对不起，这个缺货了。
Where is the nearest subway station?  最近的地铁站在哪里？
How do I get to the airport?  去机场怎么走？
Is it far from here?  离这里远吗？
It's about ten minutes' walk.  步行大约十分钟。
Turn left at the corner.  在拐角处左转。
Go straight ahead.  一直往前走。
Could you show me on the map?  你能在地图上指给我看吗？
I'm lost.  我迷路了。
One ticket to Shanghai, please.  请给我一张去上海的票。
A round-trip ticket, please.  请给我一张往返票。
What time does the train leave?  火车几点开？
Which platform is it?  在几号站台？
Is this seat taken?  这个座位有人吗？
When is the next bus?  下一班公交车什么时候来？
Please tell me when we get there.  到了请告诉我一声。
Where can I get a taxi?  在哪里可以打到出租车？
Take me to this address, please.  请送我到这个地址。
Please stop here.  请在这里停车。
Keep the change.  不用找零了。
I'd like to check in.  我要办理入住。
I have a reservation.  我有预订。
I'd like to book a room.  我想预订一个房间。
Is breakfast included?  含早餐吗？
What time is check-out?  几点退房？
Can I leave my luggage here?  我可以把行李寄存在这里吗？
The air conditioner doesn't work.  空调坏了。
May I see your passport?  请出示您的护照。
Window or aisle seat?  要靠窗还是靠过道的座位？
My flight has been delayed.  我的航班延误了。
Where do I pick up my baggage?  在哪里取行李？
Anything to declare?  有需要申报的物品吗？
I'm here on vacation.  我是来度假的。
How long will you stay?  您要待多久？
Have a safe trip!  一路平安！
Enjoy your trip!  旅途愉快！
Where is the restroom?  洗手间在哪里？
Could you take a picture of us?  能帮我们拍张照吗？
What's worth seeing here?  这里有什么值得一看的？
Excuse me, is this the way to the museum?  请问，这是去博物馆的路吗？
How long does it take to get there?  到那里要多长时间？
I'm hungry.  我饿了。
I'm thirsty.  我渴了。
Let's grab a bite.  我们去随便吃点东西吧。
A table for two, please.  请给我们一张两人桌。
Can I see the menu?  能给我看看菜单吗？
Are you ready to order?  您准备好点菜了吗？
What do you recommend?  你推荐什么？
I'll have the same.  我要一样的。
I'm a vegetarian.  我吃素。
Not too spicy, please.  请不要太辣。
I'm allergic to peanuts.  我对花生过敏。
Could I have some water?  能给我一些水吗？
This is delicious!  这个真好吃！
I'm full.  我吃饱了。
Help yourself.  请随便吃。
Would you like some more?  你还要再来点吗？
Check, please.  请结账。
Can we have the bill?  可以给我们账单吗？
Let's split the bill.  我们平摊吧。
It's my treat.  我请客。
For here or to go?  在这里吃还是带走？
To go, please.  打包带走。
A cup of coffee, please.  请来一杯咖啡。
With milk and sugar?  要加奶和糖吗？
How would you like your steak?  您的牛排要几分熟？
Medium, please.  五分熟。
Can I take the leftovers home?  剩下的可以打包吗？
What's for dinner?  晚饭吃什么？
Dinner is ready.  晚饭做好了。
Let's eat out tonight.  今晚我们出去吃吧。
I'd like to order takeout.  我想点外卖。
Could you pass the salt?  能把盐递给我吗？
It smells good.  闻起来真香。
The soup is too salty.  汤太咸了。
Do you have any snacks?  你有零食吗？
I'm on a diet.  我在节食。
Let's have a drink.  我们去喝一杯吧。
Just a little, please.  请来一点点就好。
Enjoy your meal.  请慢用。
What's your major?  你学的是什么专业？
I'm a freshman.  我是大一新生。
When is the exam?  什么时候考试？
Did you finish your homework?  你作业做完了吗？
Can I borrow your notes?  我能借你的笔记吗？
Could you explain that again?  你能再解释一遍吗？
I have a question.  我有一个问题。
May I come in?  我可以进来吗？
Sorry I'm late.  对不起，我迟到了。
Please open your books to page ten.  请把书翻到第十页。
Please hand in your papers.  请交卷。
Time's up.  时间到了。
I passed the exam!  我考试通过了！
I failed the test.  我考试没及格。
How do you spell that?  那个怎么拼写？
What does this word mean?  这个词是什么意思？
How do you say this in English?  这个用英语怎么说？
Could you speak more slowly?  你能说慢一点吗？
Please say it again.  请再说一遍。
I don't understand.  我不明白。
Let's study together.  我们一起学习吧。
The library closes at ten.  图书馆十点关门。
I'm preparing for the exam.  我在准备考试。
Practice makes perfect.  熟能生巧。
Class is over.  下课了。
Who's absent today?  今天谁没来？
Raise your hand, please.  请举手。
It's due on Friday.  周五截止。
I got full marks!  我得了满分！
Which club did you join?  你参加了哪个社团？
I have a meeting at nine.  我九点有个会。
I'm running late.  我要迟到了。
I'm working on it.  我正在做。
Can you help me with this?  你能帮我弄一下这个吗？
When is the deadline?  截止日期是什么时候？
Let me check my schedule.  让我看看我的日程安排。
I'll get back to you.  我稍后回复你。
Let's take a break.  我们休息一下吧。
I'm off today.  我今天休息。
I have to work overtime.  我得加班。
I'm new here.  我是新来的。
Who's in charge?  谁负责？
Good job!  干得好！
Keep up the good work.  继续保持，干得不错。
I got a promotion.  我升职了。
I'm looking for a job.  我在找工作。
I have a job interview tomorrow.  我明天有个工作面试。
What are the working hours?  上班时间是几点到几点？
Could you send me the file?  你能把文件发给我吗？
I'll email you the details.  我会把详细情况用邮件发给你。
Let's set up a meeting.  我们安排个会议吧。
Sorry, I'm tied up right now.  抱歉，我现在脱不开身。
I'm swamped with work.  我工作忙得不可开交。
Let's call it a day.  今天就到这里吧。
See you at work tomorrow.  明天上班见。
It was a team effort.  这是大家共同努力的结果。
I'm going on a business trip next week.  我下周要出差。
She's on leave this week.  她这周在休假。
I quit my job.  我辞职了。
Let's get down to business.  我们言归正传吧。
I'm so happy!  我太高兴了！
I'm tired.  我累了。
I'm bored.  我好无聊。
I'm worried about it.  我很担心这件事。
I'm nervous.  我很紧张。
I'm so excited!  我太激动了！
I'm upset.  我心里很难受。
I'm angry.  我很生气。
I'm scared.  我害怕。
I'm in a good mood today.  我今天心情很好。
I'm not in the mood.  我没心情。
I feel lonely.  我感到孤独。
I'm proud of you.  我为你感到骄傲。
That's so embarrassing.  真尴尬。
What a relief!  总算松了一口气！
I can't believe it!  我简直不敢相信！
I'm fed up with it.  我受够了。
Cheer up!  振作起来！
Don't worry.  别担心。
Calm down.  冷静一下。
Don't be sad.  别难过。
I miss you.  我想你。
I'm surprised.  我很惊讶。
I'm confused.  我糊涂了。
It's driving me crazy.  这快把我逼疯了。
I'm so glad to hear that.  听你这么说我真高兴。
That's too bad.  太遗憾了。
I'm sorry to hear that.  听到这个消息我很难过。
How do you feel?  你感觉怎么样？
You look happy today.  你今天看起来很开心。
I don't feel well.  我不舒服。
I have a cold.  我感冒了。
I have a headache.  我头疼。
I have a fever.  我发烧了。
I have a sore throat.  我嗓子疼。
I have a stomachache.  我肚子疼。
I can't stop coughing.  我咳嗽停不下来。
I've got a runny nose.  我流鼻涕。
I feel dizzy.  我头晕。
My tooth hurts.  我牙疼。
I need to see a doctor.  我需要去看医生。
Where is the hospital?  医院在哪里？
Call an ambulance!  快叫救护车！
What seems to be the problem?  您哪里不舒服？
Take this medicine three times a day.  这药一天吃三次。
Get well soon.  祝你早日康复。
Take care of yourself.  照顾好自己。
You should get some rest.  你应该好好休息一下。
Drink plenty of water.  多喝水。
I hurt my leg.  我的腿受伤了。
I can't sleep well.  我睡不好觉。
I'm feeling better now.  我现在感觉好多了。
I exercise every day.  我每天锻炼身体。
I'd like to make an appointment.  我想预约。
Do you have anything for a cold?  有治感冒的药吗？
Are you all right?  你没事吧？
Bless you!  (对打喷嚏的人说)长命百岁！
Don't stay up too late.  别熬夜太晚。
What's the weather like today?  今天天气怎么样？
It's sunny.  今天晴天。
It's raining.  下雨了。
It's pouring.  下大雨了。
It's snowing.  下雪了。
It's windy.  风很大。
It's cloudy.  今天多云。
It's freezing.  冷死了。
It's so hot today.  今天真热。
It's getting cold.  天气变冷了。
What's the temperature?  气温多少度？
It's about twenty degrees.  大约二十度。
Don't forget your umbrella.  别忘了带伞。
It looks like rain.  看样子要下雨了。
The rain has stopped.  雨停了。
What a beautiful day!  多好的天气啊！
It's really humid.  天气真潮湿。
There's a storm coming.  暴风雨要来了。
The forecast says it will snow.  天气预报说要下雪。
I hope it clears up.  希望天能放晴。
Spring is coming.  春天快到了。
Dress warmly.  多穿点衣服。
It's foggy this morning.  今天早上有雾。
The air quality is bad today.  今天空气质量不好。
Hello, who's calling, please?  喂，请问是哪位？
May I speak to Mr. Wang?  请问王先生在吗？
Speaking.  我就是。
Hold on, please.  请稍等。
He's not in right now.  他现在不在。
Can I take a message?  要我帮你留个话吗？
Could you ask him to call me back?  能请他给我回个电话吗？
Sorry, wrong number.  对不起，打错了。
I can't hear you.  我听不见你说话。
The line is busy.  电话占线。
You're breaking up.  你那边信号断断续续的。
I'll call you later.  我待会儿给你打电话。
What's your phone number?  你的电话号码是多少？
My phone is dead.  我手机没电了。
Can I charge my phone here?  我可以在这里给手机充电吗？
Send me a message.  给我发个消息。
Text me when you arrive.  到了给我发个短信。
Let's have a video call.  我们视频通话吧。
Thanks for calling.  谢谢来电。
Sorry, I missed your call.  抱歉，我没接到你的电话。
What's the Wi-Fi password?  无线网络密码是多少？
There's no signal here.  这里没有信号。
Please leave a message after the beep.  请在嘀声后留言。
I'm home!  我回来了！
Where are my keys?  我的钥匙在哪里？
Can you turn on the light?  你能开一下灯吗？
Turn off the TV.  把电视关掉。
Time to get up!  该起床了！
Time for bed.  该睡觉了。
Sweet dreams.  祝你好梦。
Did you sleep well?  你睡得好吗？
I overslept.  我睡过头了。
It's your turn to do the dishes.  该你洗碗了。
Please clean your room.  请打扫一下你的房间。
Take out the trash.  把垃圾倒了。
I'll do the laundry.  我来洗衣服。
Close the door, please.  请关门。
Someone's at the door.  门口有人。
Lock the door when you leave.  走的时候把门锁上。
Water the plants.  给花浇浇水。
Feed the cat.  喂一下猫。
The sink is blocked.  水槽堵了。
I'm going to take a shower.  我要去冲个澡。
Could you give me a hand?  能帮我一把吗？
Don't make a mess.  别弄得乱七八糟的。
Make your bed.  把床铺好。
I'm going out.  我出去一下。
Don't forget your keys.  别忘了带钥匙。
Let's watch a movie.  我们看部电影吧。
What time is it?  现在几点了？
It's half past three.  现在三点半。
It's a quarter to five.  现在差一刻五点。
What day is it today?  今天星期几？
What's the date today?  今天几号？
I'm in a hurry.  我赶时间。
We're running out of time.  我们时间不多了。
Take your time.  慢慢来，不着急。
Just a moment.  稍等一下。
See you in five minutes.  五分钟后见。
I'll be there on time.  我会准时到。
Better late than never.  迟到总比不到好。
It's too early.  太早了。
It's getting late.  时候不早了。
How long will it take?  需要多长时间？
Are you free tomorrow?  你明天有空吗？
How about next Monday?  下周一怎么样？
Let's meet at seven.  我们七点见。
Sorry to keep you waiting.  抱歉让你久等了。
Time flies.  时间过得真快。
The day after tomorrow.  后天。
The day before yesterday.  前天。
Can you help me?  你能帮我吗？
Help!  救命啊！
Excuse me, could you do me a favor?  打扰一下，能帮我个忙吗？
Do you need any help?  你需要帮忙吗？
What can I do for you?  有什么可以帮你的？
Let me help you.  我来帮你。
I can handle it.  我自己能应付。
It's very kind of you.  你真是太好了。
Where's the police station?  警察局在哪里？
I lost my wallet.  我的钱包丢了。
Someone stole my bag.  有人偷了我的包。
Call the police!  快报警！
Does anyone here speak Chinese?  这里有人会说中文吗？
Please write it down for me.  请帮我写下来。
I need your advice.  我需要你的建议。
Could you show me how to do it?  你能做给我看看怎么弄吗？
Be careful!  小心！
Watch out!  当心！
Fire!  着火了！
Don't panic.  别慌。
I agree with you.  我同意你的看法。
You're right.  你说得对。
Exactly.  一点没错。
Absolutely.  当然了。
That makes sense.  有道理。
Sounds good to me.  我觉得不错。
Good idea!  好主意！
Me too.  我也是。
Me neither.  我也不。
I think so.  我想是的。
I don't think so.  我不这么认为。
I'm afraid I disagree.  恐怕我不同意。
Not really.  不见得。
That's not true.  那不是真的。
It depends.  看情况。
Maybe.  也许吧。
Fair enough.  说得也是。
I'm not sure.  我不确定。
Are you sure?  你确定吗？
No way!  不可能！
Of course.  当然。
Sure, no problem.  当然，没问题。
Why not?  好啊，为什么不呢？
I see your point, but I still disagree.  我明白你的意思，但我还是不同意。
Let's agree to disagree.  我们各自保留意见吧。
You have a point.  你说得也有道理。
I couldn't agree more.  我完全同意。
That's a good point.  这一点说得好。
Deal!  成交！
It's up to you.  由你决定。
Whatever you say.  听你的。
I'll think about it.  我考虑一下。
Thank you very much.  非常感谢。
Thanks a lot.  多谢。
Thanks for your help.  谢谢你的帮助。
I really appreciate it.  我真的很感激。
You're welcome.  不客气。
No problem.  没问题。
Don't mention it.  不用谢。
My pleasure.  这是我的荣幸。
It's nothing.  小事一桩。
I'm sorry.  对不起。
I'm really sorry.  真的很抱歉。
Excuse me.  打扰一下。
Sorry to bother you.  抱歉打扰你。
It was my fault.  是我的错。
I didn't mean it.  我不是故意的。
Please forgive me.  请原谅我。
That's all right.  没关系。
Never mind.  别在意。
Don't worry about it.  这件事你别担心。
It won't happen again.  下次不会再这样了。
Thanks anyway.  不管怎样，还是谢谢你。
Thank you for everything.  谢谢你所做的一切。
I owe you one.  我欠你一个人情。
Pardon?  请再说一遍好吗？
Sorry, I didn't catch that.  抱歉，我没听清。
Apology accepted.  我接受你的道歉。
Goodbye.  再见。
See you later.  回头见。
See you tomorrow.  明天见。
See you soon.  一会儿见。
Take care.  保重。
Bye for now.  先说到这儿，再见。
Have a good weekend!  周末愉快！
I have to go now.  我现在得走了。
It's time to say goodbye.  该说再见了。
Keep in touch.  保持联系。
Don't forget to write.  别忘了给我写信。
It was nice meeting you.  认识你很高兴。
I had a great time.  我玩得很开心。
Thanks for having me.  谢谢你的款待。
Drive safely.  开车注意安全。
Come again soon.  欢迎常来。
See you around.  后会有期。
Good night.  晚安。
Catch you later.  待会儿见。
I'll miss you.  我会想你的。
Let's get together again sometime.  我们改天再聚吧。
I'll see you off.  我来送你。
Would you like to come to my party?  你愿意来参加我的聚会吗？
I'd love to.  我很乐意。
I'm afraid I can't.  恐怕我去不了。
Let's go to the movies.  我们去看电影吧。
Do you want to join us?  你想和我们一起吗？
Count me in.  算我一个。
Count me out.  别算上我。
Maybe next time.  下次吧。
Shall we go?  我们走吧？
What time shall we meet?  我们几点见面？
Where shall we meet?  我们在哪里见面？
I'll pick you up.  我去接你。
Do you like sports?  你喜欢运动吗？
I like reading.  我喜欢读书。
I play basketball on weekends.  我周末打篮球。
Can you play the piano?  你会弹钢琴吗？
What kind of music do you like?  你喜欢什么样的音乐？
Have you seen this movie?  你看过这部电影吗？
I'm learning to swim.  我在学游泳。
I go jogging every morning.  我每天早上去慢跑。
Let's go hiking.  我们去徒步吧。
I'd like to open an account.  我想开个账户。
I'd like to withdraw some money.  我想取些钱。
Where is the ATM?  自动取款机在哪儿？
What's the exchange rate?  汇率是多少？
I'd like to change some money.  我想换些外币。
You look great!  你看起来气色真好！
I like your new haircut.  我喜欢你的新发型。
Nice shirt!  这件衬衫真好看！
You did a great job.  你干得很棒。
You're so kind.  你真好心。
Well done!  做得好！
Could you open the window?  能打开窗户吗？
Would you mind closing the door?  你介意把门关上吗？
May I use your pen?  我能用一下你的笔吗？
After you.  您先请。
Go ahead.  说吧。
Be my guest.  请便。
Please have a seat.  请坐。
Wait a minute.  等一下。
Let me think.  让我想想。
I'll look it up online.  我上网查一下。
My computer froze.  我的电脑死机了。
Did you get my email?  你收到我的邮件了吗？
Send me the link.  把链接发给我。
It doesn't matter.  没关系。
That's it.  就这样。
Here you are.  给你。
Here we go.  开始吧。
I'm on my way.  我在路上了。
I'm coming.  我来了。
Hurry up!  快点！
Slow down.  慢一点。
Leave me alone.  别管我。
Mind your own business.  少管闲事。
So far so good.  到目前为止还不错。
It's a piece of cake.  小菜一碟。
Don't give up.  别放弃。
You can do it!  你能行的！
Go for it!  加油！
It's worth a try.  值得一试。
Easy come, easy go.  来得容易去得快。
Nothing is impossible.  没有不可能的事。
I'm all ears.  我洗耳恭听。
Keep it a secret.  请保密。
What's the matter?  怎么了？
What happened?  发生什么事了？
Nothing much.  没什么特别的。
I have no idea.  我不知道。
Who knows?  谁知道呢？
It's no big deal.  没什么大不了的。
I'm just kidding.  我只是开玩笑。
Are you kidding me?  你在逗我吧？
I got it.  我懂了。
I'll do my best.  我会尽力的。
That's life.  这就是生活。
Let it be.  顺其自然吧。
Speak of the devil.  说曹操，曹操到。
Same here.  我也一样。
Tell me about it.  可不是嘛。
Look on the bright side.  往好的方面想。
Don't take it personally.  别往心里去。
I'm on your side.  我站在你这边。
Trust me.  相信我。
Believe it or not.  信不信由你。
Keep your chin up.  别灰心。
You never know.  世事难料。
It's about time.  早该这样了。
Not at all.  一点也不。
Come on!  得了吧！
Whose turn is it?  轮到谁了？
It's my turn.  轮到我了。
Are we there yet?  我们到了吗？
Let me see.  让我想想。
What a pity!  真可惜！
How come?  怎么会这样？
So what?  那又怎样？
No wonder.  难怪。
That was close!  好险！
Let's go Dutch.  我们AA制吧。
I'm broke.  我身无分文了。
Whatever.  随便。
Suit yourself.  随你便。
Good question.  问得好。
I'm afraid so.  恐怕是这样。
I'm afraid not.  恐怕不行。
I hope so.  希望如此。
I'm used to it.  我已经习惯了。
I made it!  我成功了！
That's enough.  够了。
Keep going.  继续。
Watch your step.  小心脚下。
No smoking.  禁止吸烟。
Please wait in line.  请排队等候。
Is anybody there?  有人吗？
Long story short.  长话短说。
Time is money.  时间就是金钱。
Where there's a will, there's a way.  有志者事竟成。
Actions speak louder than words.  行动胜于言语。
Every cloud has a silver lining.  黑暗中总有一线光明。
