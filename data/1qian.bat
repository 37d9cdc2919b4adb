Good morning! Did you sleep well?  早上好！你睡得好吗？
Good afternoon, everyone.  大家下午好。
Good evening. How was your day?  晚上好。你今天过得怎么样？
Good night. See you tomorrow.  晚安，明天见。
Hello, nice to meet you.  你好，很高兴认识你。
Nice to meet you, too.  我也很高兴认识你。
How are you today?  你今天好吗？
I'm fine, thank you. And you?  我很好，谢谢。你呢？
Not bad. Just a little tired.  还不错，就是有点累。
How have you been lately?  你最近怎么样？
Long time no see!  好久不见！
What's new with you?  你有什么新鲜事吗？
Nothing much. Same as usual.  没什么，老样子。
May I ask your name?  请问你叫什么名字？
My name is Li Ming. Please call me Ming.  我叫李明，叫我小明就行。
Where are you from?  你是哪里人？
I'm from Sichuan, in the southwest of China.  我来自四川，在中国西南部。
How old are you, if you don't mind my asking?  如果你不介意的话，请问你多大了？
What do you do for a living?  你是做什么工作的？
Let me introduce my friend Wang Fang.  我来介绍一下我的朋友王芳。
It was nice talking to you.  和你聊天很愉快。
I have to go now. Take care!  我得走了，保重！
See you later.  回头见。
See you next week.  下周见。
Have a nice weekend!  周末愉快！
Have a good trip!  一路顺风！
Say hello to your parents for me.  替我向你父母问好。
Please give my regards to your family.  请代我向你的家人问好。
Welcome to our home.  欢迎到我们家来。
Please come in and sit down.  请进，请坐。
Make yourself at home.  别客气，就当在自己家一样。
Would you like something to drink?  你想喝点什么吗？
Thanks for coming.  谢谢你能来。
Thank you very much.  非常感谢。
Thanks a lot for your help.  非常感谢你的帮助。
Thank you for everything you've done for me.  谢谢你为我做的一切。
You're welcome.  不客气。
It's my pleasure.  不客气，乐意效劳。
Don't mention it.  不用谢。
No problem at all.  一点问题都没有。
I really appreciate it.  我真的很感激。
That's very kind of you.  你真是太好了。
Thank you for your patience.  谢谢你的耐心。
Thanks for reminding me.  谢谢你提醒我。
Thank you for the lovely gift.  谢谢你送的漂亮礼物。
I'm sorry I'm late.  对不起，我迟到了。
Sorry to keep you waiting.  抱歉让你久等了。
I'm so sorry about that.  对此我非常抱歉。
Excuse me, could I get past?  劳驾，让我过一下好吗？
Excuse me, is this seat taken?  打扰一下，这个座位有人吗？
I apologize for the mistake.  我为这个错误道歉。
Sorry, I didn't mean to hurt you.  对不起，我不是故意伤害你的。
It was my fault.  是我的错。
Please forgive me.  请原谅我。
That's all right. Don't worry about it.  没关系，别担心。
Never mind. It happens.  没关系，这种事难免。
Sorry, I didn't catch that.  抱歉，我没听清。
Could you say that again, please?  请你再说一遍好吗？
Could you speak a little more slowly?  你能说得慢一点吗？
What does this word mean?  这个词是什么意思？
How do you say this in English?  这个用英语怎么说？
How do you spell your name?  你的名字怎么拼写？
I'm afraid I don't understand.  恐怕我不明白。
I see what you mean.  我明白你的意思了。
I get up at seven every morning.  我每天早上七点起床。
I usually go to bed around eleven.  我通常十一点左右睡觉。
I brush my teeth twice a day.  我每天刷两次牙。
I take a shower before breakfast.  我早饭前洗个澡。
I need to wash my hair tonight.  我今晚得洗头。
It's time to get up!  该起床了！
I overslept this morning.  我今天早上睡过头了。
My alarm clock didn't go off.  我的闹钟没响。
I'm still half asleep.  我还没完全睡醒。
I couldn't fall asleep last night.  我昨晚睡不着。
I had a strange dream last night.  我昨晚做了一个奇怪的梦。
Let me get dressed first.  我先穿好衣服。
What should I wear today?  我今天该穿什么？
Don't forget to take your keys.  别忘了带钥匙。
Did you lock the door?  你锁门了吗？
Please turn off the lights when you leave.  离开时请关灯。
Could you open the window? It's stuffy in here.  你能打开窗户吗？这里很闷。
Please close the door behind you.  请随手关门。
It's your turn to do the dishes.  该你洗碗了。
I'll take out the rubbish.  我去倒垃圾。
Can you help me hang up the laundry?  你能帮我晾衣服吗？
The washing machine is broken again.  洗衣机又坏了。
I need to clean my room this weekend.  这个周末我得打扫房间。
The floor is wet, so be careful.  地板是湿的，小心点。
Where did you put the remote control?  你把遥控器放哪儿了？
I can't find my glasses anywhere.  我到处都找不到我的眼镜。
Have you seen my phone?  你看见我的手机了吗？
The light in the bathroom doesn't work.  浴室的灯坏了。
The tap is dripping.  水龙头在滴水。
There's no hot water this morning.  今天早上没有热水。
We need to call a plumber.  我们得请个水管工。
We're moving to a new flat next month.  我们下个月要搬进新公寓。
The rent here is too high.  这里的房租太高了。
Our neighbors are very friendly.  我们的邻居很友好。
The people upstairs are so noisy.  楼上的人太吵了。
I live on the fifth floor.  我住在五楼。
Is there a lift in this building?  这栋楼有电梯吗？
Please take off your shoes at the door.  请在门口脱鞋。
Home sweet home!  还是家里好！
I'm home!  我回来了！
Dinner is ready. Come and eat!  晚饭好了，快来吃饭！
Wash your hands before you eat.  饭前要洗手。
Could you set the table, please?  你能摆一下餐具吗？
Who's cooking tonight?  今晚谁做饭？
I'll cook dinner tonight.  今晚我来做饭。
I'm hungry. Let's get something to eat.  我饿了，我们去吃点东西吧。
I'm starving!  我饿坏了！
I'm full. I can't eat any more.  我吃饱了，再也吃不下了。
Have you had lunch yet?  你吃过午饭了吗？
Have you eaten yet?  你吃饭了吗？
What would you like for dinner?  你晚饭想吃什么？
What's for breakfast?  早饭吃什么？
I usually have porridge and eggs for breakfast.  我早饭通常吃粥和鸡蛋。
I skipped breakfast this morning.  我今天早上没吃早饭。
This soup is delicious.  这汤真好喝。
It smells good!  闻起来真香！
It tastes a bit too salty.  味道有点太咸了。
This dish is too spicy for me.  这道菜对我来说太辣了。
Can you eat spicy food?  你能吃辣吗？
I don't eat meat. I'm a vegetarian.  我不吃肉，我是素食者。
I'm allergic to peanuts.  我对花生过敏。
Help yourself to some fruit.  请随便吃点水果。
Would you like some more rice?  你还要再来点米饭吗？
Just a little, please.  请来一点点就好。
No, thanks. I've had enough.  不用了，谢谢，我已经吃饱了。
Could you pass me the salt, please?  请把盐递给我好吗？
How do you like the food?  你觉得这些菜怎么样？
This is the best dumpling I've ever eaten.  这是我吃过最好吃的饺子。
My mother makes great noodles.  我妈妈做的面条特别好吃。
Let's eat out tonight.  今晚我们出去吃吧。
Do you know a good restaurant near here?  你知道这附近有好餐馆吗？
Shall we order takeaway?  我们叫外卖吧？
I'd like to book a table for four.  我想订一张四人桌。
A table for two, please.  请给我们一张两人桌。
Do you have a reservation?  您预订了吗？
We'd like to sit by the window.  我们想坐靠窗的位子。
Can I see the menu, please?  请给我看看菜单好吗？
Are you ready to order?  您准备好点菜了吗？
What do you recommend?  你推荐什么？
What's the special today?  今天的特色菜是什么？
I'll have the chicken with rice.  我要鸡肉饭。
Could we have some water, please?  请给我们来点水好吗？
Could I have a cup of coffee?  能给我一杯咖啡吗？
I'd like my steak medium, please.  我的牛排要五分熟。
Please don't put any onions in it.  请不要放洋葱。
Can you make it less spicy?  能做得不那么辣吗？
How long will the food take?  菜要等多久？
Excuse me, this isn't what I ordered.  对不起，这不是我点的菜。
We've been waiting for half an hour.  我们已经等了半个小时了。
The soup is cold. Could you heat it up?  汤是凉的，能帮我热一下吗？
Could we have the bill, please?  请给我们结账好吗？
Can I pay by card?  可以刷卡吗？
Let's split the bill.  我们平摊吧。
It's on me today.  今天我请客。
Let me treat you to dinner.  我请你吃晚饭吧。
Next time it's my treat.  下次我请。
Could I have this to go?  这个可以打包带走吗？
Can we take the leftovers home?  剩菜可以打包回家吗？
Is service included?  包含服务费吗？
Keep the change.  不用找零了。
Enjoy your meal!  请慢用！
Cheers!  干杯！
I'd like a glass of orange juice.  我要一杯橙汁。
Do you want tea or coffee?  你要茶还是咖啡？
I'll have green tea, please.  请给我来杯绿茶。
How do you take your coffee?  你的咖啡要怎么喝？
With milk, no sugar.  加奶，不加糖。
I drink too much coffee.  我喝咖啡太多了。
I don't drink alcohol.  我不喝酒。
Let's go for a drink after work.  下班后我们去喝一杯吧。
Is there anything to drink in the fridge?  冰箱里有喝的吗？
We're out of milk.  我们的牛奶喝完了。
The bread has gone off.  面包已经坏了。
Don't eat that. It's past its sell-by date.  别吃那个，已经过期了。
How do you make this dish?  这道菜怎么做？
First, cut the vegetables into small pieces.  首先，把蔬菜切成小块。
Boil the water before adding the noodles.  先把水烧开再下面条。
Fry the eggs for two minutes.  把鸡蛋煎两分钟。
Add a little salt and sugar.  加一点盐和糖。
Stir it slowly.  慢慢地搅拌。
Be careful, the pan is hot.  小心，锅很烫。
I burnt the rice again.  我又把饭烧糊了。
Could you teach me how to cook?  你能教我做饭吗？
I'm not a very good cook.  我做饭不太行。
I'm trying to eat more vegetables.  我正在努力多吃蔬菜。
I'm on a diet.  我在节食。
I've put on weight recently.  我最近胖了。
You should eat less sugar.  你应该少吃糖。
Fruit is good for your health.  水果对健康有好处。
Would you like a piece of cake?  你想吃一块蛋糕吗？
I have a sweet tooth.  我爱吃甜食。
This apple is very sweet.  这个苹果很甜。
These grapes are a bit sour.  这些葡萄有点酸。
The meat is too tough.  这肉太老了。
The fish is very fresh.  这鱼很新鲜。
Let's have a picnic in the park.  我们去公园野餐吧。
Shall we have hot pot tonight?  我们今晚吃火锅好吗？
I could eat Chinese food every day.  我可以天天吃中餐。
Western food is too heavy for me.  西餐对我来说太油腻了。
Breakfast is the most important meal of the day.  早餐是一天中最重要的一餐。
We usually eat dinner at six.  我们通常六点吃晚饭。
Don't talk with your mouth full.  嘴里有东西的时候别说话。
How much is this?  这个多少钱？
How much does it cost?  它要多少钱？
That's too expensive.  太贵了。
Can you give me a discount?  能给我打个折吗？
Can you make it a little cheaper?  能便宜一点吗？
It's a real bargain.  真便宜，太划算了。
Is this on sale?  这个在打折吗？
Everything is twenty percent off today.  今天所有商品打八折。
I'm just looking, thanks.  我只是随便看看，谢谢。
Can I help you?  有什么需要帮忙的吗？
I'm looking for a pair of trainers.  我在找一双运动鞋。
Do you have this in a larger size?  这个有大一号的吗？
Do you have it in another color?  这个有别的颜色吗？
What size do you wear?  你穿多大号的？
Can I try it on?  我可以试穿一下吗？
Where is the fitting room?  试衣间在哪里？
It doesn't fit me.  这个我穿着不合身。
It's a bit tight.  有点紧。
These trousers are too long.  这条裤子太长了。
It looks great on you.  你穿这个很好看。
Red really suits you.  红色真适合你。
I'll take it.  我买了。
I'll think about it.  我考虑一下。
Where can I pay?  在哪里付款？
Cash or card?  付现金还是刷卡？
Can I pay with my phone?  我可以用手机支付吗？
Could I have a receipt, please?  请给我一张收据好吗？
Do you need a bag?  您需要袋子吗？
I'd like to return this.  我想退掉这个。
Can I exchange it for a different size?  我能换个尺码吗？
I'd like a refund, please.  我想要退款。
It was broken when I opened the box.  我打开盒子时它就是坏的。
The zip doesn't work.  拉链坏了。
Is there a guarantee?  有保修吗？
How long is the warranty?  保修期多长？
When does the shop open?  商店什么时候开门？
What time do you close?  你们几点关门？
We're open from nine to nine.  我们从早上九点营业到晚上九点。
Where is the nearest supermarket?  最近的超市在哪里？
Let's go shopping this afternoon.  我们今天下午去购物吧。
I need to buy some groceries.  我需要买些食品杂货。
Don't forget to make a shopping list.  别忘了列个购物清单。
A kilo of tomatoes, please.  请给我一公斤西红柿。
How much are the apples per kilo?  苹果多少钱一公斤？
Are these vegetables fresh?  这些蔬菜新鲜吗？
Where can I find the rice?  大米在哪里？
It's in aisle three.  在第三排货架。
Sorry, we've sold out.  对不起，已经卖完了。
When will you have more in stock?  什么时候会再进货？
Can you order it for me?  你能帮我订货吗？
I bought this jacket online.  这件夹克是我在网上买的。
Shopping online is very convenient.  网上购物很方便。
My parcel hasn't arrived yet.  我的包裹还没到。
The delivery is free.  免费送货。
It was delivered to the wrong address.  它被送到了错误的地址。
I spent too much money this month.  我这个月花钱太多了。
I can't afford it.  我买不起。
It's worth the money.  这钱花得值。
It's not worth it.  这不值得。
The quality is very good.  质量很好。
Is it made of real leather?  这是真皮的吗？
Can you wrap it as a gift?  你能把它包装成礼物吗？
I'm buying a birthday present for my sister.  我在给我妹妹买生日礼物。
What do you think of this one?  你觉得这个怎么样？
Which one is better?  哪一个更好？
This one is cheaper but that one looks nicer.  这个便宜些，但那个看起来更好。
I prefer the blue one.  我更喜欢蓝色的那个。
Do you have anything cheaper?  有便宜点的吗？
That's my final price.  这是我的最低价了。
The shop is crowded at weekends.  周末商店里人很多。
I'll come back later.  我待会儿再来。
Is there a cash machine nearby?  附近有取款机吗？
I'd like to open a bank account.  我想开一个银行账户。
I want to change some money.  我想换点钱。
What's the exchange rate today?  今天的汇率是多少？
I'd like to change dollars into yuan.  我想把美元换成人民币。
I need to withdraw some cash.  我需要取点现金。
I'd like to deposit this money.  我想存这笔钱。
The machine swallowed my card.  取款机把我的卡吞了。
I forgot my PIN.  我忘了我的密码。
How much is the fee?  手续费是多少？
Can you lend me some money?  你能借我点钱吗？
I'll pay you back next week.  我下周还你。
I'm a bit short of money this month.  我这个月手头有点紧。
I'm saving money for a new computer.  我在攒钱买一台新电脑。
We should make a budget.  我们应该做个预算。
Prices keep going up.  物价一直在涨。
Everything is so expensive these days.  现在什么东西都这么贵。
How much do I owe you?  我欠你多少钱？
Do you have change for a hundred?  你能找开一百块吗？
I don't have any small change.  我没有零钱。
You gave me the wrong change.  你找错钱了。
I've lost my wallet.  我的钱包丢了。
I paid the electricity bill yesterday.  我昨天交了电费。
Money isn't everything.  钱不是万能的。
Time is money.  时间就是金钱。
Excuse me, how do I get to the train station?  打扰一下，去火车站怎么走？
Where is the nearest bus stop?  最近的公共汽车站在哪里？
Is it far from here?  离这里远吗？
It's about ten minutes' walk.  步行大约十分钟。
It's just around the corner.  就在拐角处。
Go straight ahead and turn left at the traffic lights.  一直往前走，在红绿灯处左转。
Turn right at the second crossing.  在第二个路口向右转。
It's on your left.  它就在你的左边。
It's opposite the post office.  就在邮局对面。
It's next to the bank.  就在银行旁边。
It's between the cinema and the bookshop.  在电影院和书店之间。
Walk along this street until you reach the bridge.  沿着这条街走，一直走到桥那儿。
Cross the road at the zebra crossing.  在斑马线过马路。
You can't miss it.  你一定能找到的。
Could you show me on the map?  你能在地图上指给我看吗？
I'm lost. Can you help me?  我迷路了，你能帮帮我吗？
Sorry, I'm not from around here.  对不起，我不是本地人。
Is this the right way to the museum?  这是去博物馆的路吗？
You're going the wrong way.  你走错方向了。
How long does it take to get there?  到那里要多长时间？
Which bus goes to the city center?  哪路公交车去市中心？
Take the number twelve bus.  坐十二路公共汽车。
Where should I get off?  我该在哪里下车？
Get off at the third stop.  在第三站下车。
Please tell me when we get there.  到了请告诉我一声。
Does this bus stop at the hospital?  这辆公共汽车在医院停吗？
How often do the buses run?  公共汽车多久一班？
The bus is late again.  公共汽车又晚点了。
I missed the last bus.  我错过了末班车。
Where can I buy a ticket?  在哪里买票？
A single ticket to Beijing, please.  请给我一张去北京的单程票。
I'd like a return ticket.  我要一张往返票。
How much is the fare?  车费是多少？
Is there a student discount?  学生有优惠吗？
What time does the train leave?  火车几点开？
Which platform does the train leave from?  火车从哪个站台出发？
The train has been delayed.  火车晚点了。
Is this seat free?  这个座位空着吗？
I think you're in my seat.  我想你坐了我的座位。
Could you help me with my suitcase?  你能帮我拿一下行李箱吗？
Where do I change trains?  我在哪里换乘？
You need to change at the next station.  你需要在下一站换乘。
Which line should I take?  我应该坐哪条线？
Take the subway. It's the fastest way.  坐地铁吧，那是最快的方法。
The underground is very crowded during rush hour.  高峰时段地铁非常拥挤。
Let's take a taxi.  我们打车吧。
Could you call a taxi for me?  你能帮我叫辆出租车吗？
Where to?  您去哪儿？
Take me to this address, please.  请送我到这个地址。
Please stop here.  请在这里停车。
Could you drive a bit slower?  你能开慢一点吗？
Please use the meter.  请打表。
How much do I owe you for the ride?  车费多少钱？
The traffic is terrible today.  今天交通太堵了。
We're stuck in a traffic jam.  我们被堵在路上了。
I'll be there in twenty minutes.  我二十分钟后到。
Fasten your seat belt.  系好安全带。
Can you drive?  你会开车吗？
I just got my driver's license.  我刚拿到驾照。
Where can I park my car?  我可以把车停在哪儿？
We're running out of petrol.  我们快没油了。
Is there a petrol station near here?  这附近有加油站吗？
My car broke down on the way.  我的车在路上抛锚了。
I had a flat tire.  我的车胎瘪了。
I ride my bike to school.  我骑自行车上学。
I walk to work every day.  我每天走路上班。
It's quicker to go by bike.  骑自行车去更快。
I'd like to book a flight to Shanghai.  我想订一张去上海的机票。
Is it a direct flight?  是直飞航班吗？
I'd like a window seat, please.  我想要一个靠窗的座位。
Where is the check-in desk?  值机柜台在哪里？
May I see your passport, please?  请出示您的护照。
How many bags are you checking in?  您有几件行李要托运？
Your bag is overweight.  您的行李超重了。
Boarding starts at ten fifteen.  十点十五分开始登机。
Which gate does the flight leave from?  航班从哪个登机口出发？
The flight has been canceled.  航班被取消了。
Our flight was delayed by two hours.  我们的航班延误了两个小时。
My luggage hasn't arrived.  我的行李没有到。
Where is the baggage claim?  在哪儿取行李？
Do you have anything to declare?  您有需要申报的物品吗？
What is the purpose of your visit?  您此行的目的是什么？
I'm here on holiday.  我是来度假的。
I'm here on business.  我是来出差的。
How long will you be staying?  您要待多久？
I'll be staying for two weeks.  我要待两个星期。
I need to apply for a visa.  我需要申请签证。
I'd like to book a room for three nights.  我想订一个房间，住三个晚上。
Do you have any rooms available tonight?  今晚还有空房间吗？
I have a reservation under the name Zhang.  我用张这个名字预订了房间。
How much is a double room?  双人间多少钱？
Is breakfast included?  含早餐吗？
What time is check-out?  几点退房？
Could I have a wake-up call at six?  六点能叫醒我吗？
The air conditioning in my room isn't working.  我房间的空调坏了。
Could I have an extra blanket?  能再给我一条毯子吗？
Can I leave my luggage here?  我可以把行李寄存在这里吗？
Is there free Wi-Fi in the hotel?  酒店有免费无线网络吗？
I'd like to check out, please.  我想退房。
We're going on holiday next week.  我们下周要去度假。
Where did you go for your holidays?  你假期去哪儿了？
Have you ever been to Xi'an?  你去过西安吗？
I've never been abroad.  我从来没出过国。
What are the must-see places here?  这里有哪些必去的地方？
Could you take a picture of us?  能帮我们拍张照吗？
Can I take photos here?  这里可以拍照吗？
What time does the museum open?  博物馆几点开门？
How much is the entrance fee?  门票多少钱？
Is there a guided tour?  有导游讲解吗？
The view from the top is amazing.  从顶上看风景美极了。
I want to buy some souvenirs.  我想买些纪念品。
We had a wonderful time.  我们玩得非常开心。
I can't wait to go back.  我迫不及待想再去一次。
Traveling broadens the mind.  旅行能开阔眼界。
Don't forget to pack your charger.  别忘了带上你的充电器。
What's the weather like today?  今天天气怎么样？
It's a beautiful day.  今天天气真好。
It's sunny and warm.  天气晴朗暖和。
It's cloudy this morning.  今天上午多云。
It looks like rain.  看样子要下雨了。
It's raining heavily.  正在下大雨。
It's been raining all week.  雨下了整整一个星期。
Take an umbrella with you.  带把伞吧。
I got caught in the rain.  我被雨淋了。
It's very windy today.  今天风很大。
It's snowing outside!  外面下雪了！
It's freezing cold.  天冷得要命。
It's too hot today.  今天太热了。
It's so humid in summer.  夏天太潮湿了。
It's getting warmer.  天气变暖和了。
It's getting colder and colder.  天越来越冷了。
What's the temperature today?  今天气温多少度？
It's about thirty degrees.  大约三十度。
What's the weather forecast for tomorrow?  明天的天气预报怎么说？
The forecast says it will rain tomorrow.  天气预报说明天有雨。
There will be a storm tonight.  今晚会有暴风雨。
I hope the weather will be fine this weekend.  我希望这个周末天气晴好。
The weather is changing.  天要变了。
The weather here is very changeable.  这里的天气变化无常。
It's a bit foggy this morning.  今天早上有点雾。
The air quality is poor today.  今天的空气质量很差。
You'd better wear a mask.  你最好戴上口罩。
Look, there's a rainbow!  看，有彩虹！
The sun has come out.  太阳出来了。
It stopped raining.  雨停了。
What's your favorite season?  你最喜欢哪个季节？
I like spring best.  我最喜欢春天。
Autumn is the best season in Beijing.  秋天是北京最好的季节。
Winter here is long and cold.  这里的冬天又长又冷。
Summer is coming.  夏天快到了。
Wrap up warm. It's cold outside.  穿暖和点，外面很冷。
I'm sweating.  我在出汗。
Let's stay indoors today.  我们今天待在家里吧。
What time is it?  现在几点了？
Excuse me, do you have the time?  打扰一下，请问现在几点？
It's half past three.  现在三点半。
It's a quarter to eight.  现在差一刻八点。
It's ten past nine.  现在九点十分。
It's almost midnight.  快到午夜了。
My watch is five minutes fast.  我的表快了五分钟。
My watch has stopped.  我的表停了。
What day is it today?  今天星期几？
It's Wednesday.  今天星期三。
What's the date today?  今天几号？
Today is the first of May.  今天是五月一号。
When is your birthday?  你的生日是哪天？
My birthday is in October.  我的生日在十月。
Happy birthday!  生日快乐！
Happy New Year!  新年快乐！
Merry Christmas!  圣诞快乐！
Happy Spring Festival!  春节快乐！
What are you doing for the holiday?  你假期打算做什么？
I'll go back to my hometown for the Spring Festival.  春节我要回老家。
What are your plans for tomorrow?  你明天有什么计划？
Are you free tomorrow evening?  你明天晚上有空吗？
I'm busy today, but tomorrow is fine.  我今天很忙，不过明天可以。
See you the day after tomorrow.  后天见。
I'll call you tomorrow morning.  我明天上午给你打电话。
I'll do it tomorrow.  我明天再做。
Don't put off till tomorrow what you can do today.  今日事，今日毕。
What did you do yesterday?  你昨天做了什么？
I saw him the day before yesterday.  我前天见过他。
We met three years ago.  我们是三年前认识的。
I've lived here since 2015.  我从2015年起就住在这里。
I've been waiting for an hour.  我已经等了一个小时了。
How long have you been learning English?  你学英语多久了？
It's too early to decide.  现在决定还太早。
It's too late now.  现在太晚了。
Better late than never.  迟到总比不到好。
Hurry up! We're going to be late.  快点！我们要迟到了。
Take your time. There's no hurry.  慢慢来，不着急。
We have plenty of time.  我们时间很充裕。
We're running out of time.  我们时间不多了。
Time flies!  时间过得真快！
I haven't got time for that.  我没时间做那个。
Just a moment, please.  请稍等一下。
Wait a minute.  等一下。
I'll be back in a minute.  我马上回来。
I'll be right there.  我马上就到。
I'm on my way.  我在路上了。
Let's meet at six o'clock.  我们六点见面吧。
Don't be late.  别迟到。
Sorry, I'm running late.  对不起，我要晚一点到。
Can we change the time?  我们能改个时间吗？
Let's meet earlier.  我们早点见面吧。
What time shall we meet?  我们几点见面？
Where shall we meet?  我们在哪里见面？
I'll meet you at the school gate.  我在学校门口等你。
The meeting has been put off until next Monday.  会议被推迟到下周一了。
I'm always on time.  我总是很准时。
I'll be there on time.  我会准时到。
Once a week is enough.  一周一次就够了。
I go swimming twice a month.  我每个月去游两次泳。
I hardly ever watch TV.  我几乎不看电视。
Which school do you go to?  你在哪所学校上学？
I'm in Grade Two.  我上二年级。
I'm a first-year student at university.  我是大学一年级学生。
What's your major?  你学的是什么专业？
I'm studying computer science.  我学的是计算机科学。
What's your favorite subject?  你最喜欢哪门课？
I like maths, but I'm not good at it.  我喜欢数学，但我学得不好。
I'm good at English.  我英语很好。
English is my weakest subject.  英语是我最弱的科目。
Classes start at eight.  八点开始上课。
We have six classes a day.  我们每天上六节课。
Class is over.  下课了。
Please hand in your homework.  请交作业。
Have you finished your homework?  你做完作业了吗？
I haven't done my homework yet.  我还没做作业。
I forgot to bring my homework.  我忘了带作业。
Can I borrow your notes?  我能借你的笔记吗？
May I ask a question?  我可以问个问题吗？
I have a question about the last lesson.  我对上一节课有个问题。
Could you explain it again?  你能再解释一遍吗？
What's the answer to question three?  第三题的答案是什么？
I don't know the answer.  我不知道答案。
Let me think for a moment.  让我想一想。
I think the answer is B.  我认为答案是B。
That's right.  对。
That's wrong. Try again.  错了，再试一次。
Open your books to page twenty.  把书翻到第二十页。
Please read after me.  请跟我读。
Listen carefully.  认真听。
Repeat after me.  跟我读。
Work in pairs.  两人一组练习。
Please be quiet.  请安静。
Put up your hand if you know the answer.  知道答案的请举手。
Who can answer this question?  谁能回答这个问题？
Please write it on the blackboard.  请把它写在黑板上。
Don't copy other people's work.  不要抄别人的作业。
We have a test tomorrow.  我们明天有测验。
When is the final exam?  期末考试是什么时候？
I'm worried about the exam.  我很担心考试。
I stayed up late to study.  我熬夜复习了。
I passed the exam!  我考试通过了！
I failed my driving test.  我驾照考试没通过。
I got full marks in the test.  我这次测验得了满分。
How did you do in the exam?  你考得怎么样？
I did better than I expected.  我考得比预想的好。
I need to study harder.  我需要更努力地学习。
Practice makes perfect.  熟能生巧。
It's never too late to learn.  活到老，学到老。
How can I improve my English?  我怎样才能提高我的英语？
You should practice speaking every day.  你应该每天练习口语。
Reading English books helps a lot.  读英语书很有帮助。
I want to improve my listening.  我想提高我的听力。
I often watch English films with subtitles.  我经常看带字幕的英语电影。
I keep a vocabulary notebook.  我有一个生词本。
I learn ten new words every day.  我每天学十个新单词。
It's hard to remember new words.  新单词很难记住。
Don't be afraid of making mistakes.  不要害怕犯错误。
Please correct me if I make a mistake.  如果我说错了，请纠正我。
Is this sentence correct?  这个句子对吗？
What's the difference between these two words?  这两个词有什么区别？
How do you pronounce this word?  这个词怎么发音？
Can you give me an example?  你能给我举个例子吗？
Let me look it up in the dictionary.  我查一下词典。
Your English is very good.  你的英语说得很好。
My English is not very good.  我的英语不太好。
I can read English, but I can't speak it well.  我能看懂英语，但说得不好。
I've been learning English for five years.  我学英语已经五年了。
I'm preparing for an English exam.  我在准备一场英语考试。
Do you speak Chinese?  你会说中文吗？
Only a little.  只会一点点。
I want to study abroad.  我想出国留学。
I'm applying to several universities.  我正在申请几所大学。
I got a scholarship.  我得到了一笔奖学金。
The library closes at ten.  图书馆十点关门。
I'm going to the library to study.  我要去图书馆学习。
How many books can I borrow?  我可以借几本书？
This book is due back next Friday.  这本书下周五到期要还。
I have to write an essay this weekend.  这个周末我得写一篇论文。
The deadline is next Monday.  截止日期是下周一。
Could I have a few more days?  能再给我几天时间吗？
My teacher is very strict.  我的老师很严格。
Our teacher makes the lessons interesting.  我们的老师把课讲得很有趣。
I'm going to be late for class.  我上课要迟到了。
Is there a class tomorrow?  明天有课吗？
We have no school tomorrow.  我们明天不上课。
The summer holiday starts next week.  暑假下周开始。
I'll graduate next year.  我明年毕业。
What do you want to be in the future?  你将来想做什么？
I want to be a doctor.  我想当一名医生。
Knowledge is power.  知识就是力量。
Where do you work?  你在哪里工作？
I work for a small company.  我在一家小公司工作。
I work in a bank.  我在银行工作。
I'm a teacher.  我是一名教师。
I'm looking for a job.  我在找工作。
I have a job interview tomorrow.  我明天有个工作面试。
Why do you want to work here?  你为什么想在这里工作？
Tell me something about yourself.  介绍一下你自己吧。
What are your strengths?  你的优点是什么？
I'm a fast learner.  我学东西很快。
I work well in a team.  我善于团队合作。
Do you have any experience?  你有经验吗？
I have three years of experience in sales.  我有三年的销售经验。
When can you start?  你什么时候能开始上班？
I can start next Monday.  我下周一就能开始上班。
What's the salary?  工资是多少？
I got the job!  我得到这份工作了！
It's my first day at work.  今天是我上班第一天。
I start work at nine.  我九点上班。
What time do you finish work?  你几点下班？
I'm off work at half past five.  我五点半下班。
I have to work overtime tonight.  我今晚得加班。
I'm very busy at work these days.  我这些天工作很忙。
I have a lot of work to do.  我有很多工作要做。
I'm snowed under with work.  我工作忙得不可开交。
I'm taking a day off tomorrow.  我明天请一天假。
I'd like to ask for two days' leave.  我想请两天假。
I'm on holiday next week.  我下周休假。
I'm going on a business trip to Guangzhou.  我要去广州出差。
My boss is very nice.  我的老板人很好。
My colleagues are easy to get along with.  我的同事很好相处。
I get on well with my colleagues.  我和同事相处得很好。
Could you help me with this report?  你能帮我做这份报告吗？
I'll finish it by Friday.  我会在星期五之前完成。
When do you need it?  你什么时候需要？
I need it as soon as possible.  我要尽快拿到。
It's urgent.  这很紧急。
Let's have a meeting this afternoon.  我们今天下午开个会吧。
The meeting will start in ten minutes.  会议十分钟后开始。
Let's get down to business.  我们言归正传吧。
Does anyone have any questions?  大家有什么问题吗？
I have a suggestion.  我有个建议。
Let's move on to the next point.  我们进入下一项吧。
Could you send me the file by email?  你能把文件用电子邮件发给我吗？
I'll email it to you right away.  我马上用电子邮件发给你。
Please find the report attached.  报告见附件。
I'm sorry for the late reply.  抱歉回复晚了。
I look forward to hearing from you.  期待您的回复。
Please let me know if you have any questions.  如有任何问题，请告诉我。
The printer is out of paper.  打印机没纸了。
The photocopier is jammed.  复印机卡纸了。
Could you make ten copies of this?  你能把这个复印十份吗？
Where's the stapler?  订书机在哪里？
I need to sign this contract.  我需要签这份合同。
Please sign here.  请在这里签名。
We need to meet the deadline.  我们必须按期完成。
We're behind schedule.  我们的进度落后了。
Everything is going according to plan.  一切都按计划进行。
Good job!  干得好！
Keep up the good work.  继续保持，干得不错。
I got a pay rise.  我涨工资了。
He was promoted to manager.  他被提升为经理了。
I'm thinking of changing jobs.  我在考虑换工作。
I quit my job last month.  我上个月辞职了。
She was fired for being late all the time.  她因为总是迟到被解雇了。
I'm tired of working for someone else.  我厌倦了给别人打工。
I want to start my own business.  我想自己创业。
How's business?  生意怎么样？
Business is good this year.  今年生意很好。
We need to cut costs.  我们需要削减成本。
Our company has about two hundred employees.  我们公司大约有两百名员工。
Could I speak to the manager?  我能和经理谈谈吗？
She's in a meeting right now.  她现在正在开会。
He's not in the office today.  他今天不在办公室。
I'll be out of the office until Thursday.  我星期四之前不在办公室。
Let me check my schedule.  让我看看我的日程安排。
I'm afraid I'm fully booked that day.  恐怕那天我的日程已经排满了。
How about next Tuesday?  下星期二怎么样？
That works for me.  那个时间我可以。
Let's keep in touch.  我们保持联系吧。
Here's my business card.  这是我的名片。
I work from home on Fridays.  我每周五在家办公。
The commute takes me an hour each way.  我上下班单程要一个小时。
I need a break.  我需要休息一下。
Let's take a coffee break.  我们休息一下，喝杯咖啡吧。
I'm exhausted after a long day at work.  工作了一整天，我累坏了。
Work hard, play hard.  努力工作，尽情玩乐。
Hello, who's speaking?  喂，请问是哪位？
Hello, this is Li Hua speaking.  喂，我是李华。
May I speak to Mr Chen, please?  请问陈先生在吗？
Hold on, please.  请稍等。
I'll put you through.  我帮您转接。
Sorry, he's not here right now.  对不起，他现在不在。
Can I take a message?  要我帮你留个话吗？
Could you ask him to call me back?  能请他给我回个电话吗？
I'll call you back later.  我待会儿给你回电话。
What's your phone number?  你的电话号码是多少？
Sorry, I think you have the wrong number.  对不起，我想你打错电话了。
The line is busy.  电话占线。
I can't hear you very well.  我听不太清楚你说话。
The signal is bad here.  这里信号不好。
We got cut off.  电话断了。
Could you speak up, please?  你能大声一点吗？
I tried to call you, but there was no answer.  我给你打过电话，但没人接。
Why didn't you answer your phone?  你怎么不接电话？
My phone is almost out of battery.  我的手机快没电了。
Can I charge my phone here?  我可以在这里给手机充电吗？
My phone is on silent.  我的手机调成静音了。
Please turn off your phones.  请关掉手机。
Send me a message when you arrive.  到了给我发个消息。
I'll text you the address.  我把地址用短信发给你。
Did you get my message?  你收到我的消息了吗？
Let's have a video call.  我们视频通话吧。
Can I add you on WeChat?  我可以加你微信吗？
Scan my code.  扫一下我的二维码。
What's the Wi-Fi password?  无线网络密码是多少？
The internet is really slow today.  今天网速很慢。
I can't connect to the internet.  我连不上网。
My computer keeps crashing.  我的电脑总是死机。
Have you tried restarting it?  你试过重启吗？
Turn it off and on again.  把它关掉再打开。
The screen has frozen.  屏幕卡住了。
I forgot my password.  我忘了密码。
Don't tell anyone your password.  别把你的密码告诉任何人。
You should back up your files.  你应该备份你的文件。
I lost all my photos.  我所有的照片都丢了。
Did you save the document?  你保存文件了吗？
How do I download this app?  这个应用怎么下载？
You need to update the software.  你需要更新软件。
Can you show me how to use this?  你能教我怎么用这个吗？
Just click on this button.  只要点这个按钮就行。
I'm not very good with computers.  我不太会用电脑。
My laptop is too old and slow.  我的笔记本电脑又旧又慢。
I want to buy a new phone.  我想买一部新手机。
Which phone do you recommend?  你推荐哪款手机？
How much storage does it have?  它的存储空间有多大？
The battery doesn't last long.  电池不耐用。
I spend too much time on my phone.  我花在手机上的时间太多了。
Put your phone away while we eat.  吃饭的时候把手机收起来。
I saw it on the internet.  我在网上看到的。
Don't believe everything you read online.  不要相信网上的所有东西。
Can you search for it online?  你能在网上搜一下吗？
Be careful of online scams.  小心网络诈骗。
Never click on strange links.  不要点陌生的链接。
I'll send you the link.  我把链接发给你。
Could you print this out for me?  你能帮我把这个打印出来吗？
Please type your name here.  请在这里输入你的名字。
How do I switch the language to English?  怎样把语言切换成英语？
The keyboard doesn't work.  键盘不好用了。
Technology makes our life easier.  科技让我们的生活更便利。
I don't feel well.  我不舒服。
What's wrong?  怎么了？
What's the matter?  怎么了？
I have a headache.  我头疼。
I have a bad cold.  我得了重感冒。
I've got a sore throat.  我嗓子疼。
I have a fever.  我发烧了。
I have a stomachache.  我肚子疼。
I've had a cough for a week.  我咳嗽一个星期了。
My nose is running.  我流鼻涕了。
I feel dizzy.  我头晕。
I feel sick.  我想吐。
I can't stop sneezing.  我不停地打喷嚏。
My back hurts.  我背疼。
I have a toothache.  我牙疼。
I hurt my leg playing football.  我踢足球时伤了腿。
I think I've broken my arm.  我想我的胳膊骨折了。
I cut my finger.  我割破了手指。
I need to see a doctor.  我需要去看医生。
I'd like to make an appointment with the doctor.  我想预约看医生。
How long have you felt like this?  你这样感觉有多久了？
Let me take your temperature.  我给你量一下体温。
Open your mouth wide, please.  请把嘴张大。
Take a deep breath.  深呼吸。
Where does it hurt?  哪里疼？
It hurts here.  这里疼。
Are you allergic to any medicine?  你对什么药物过敏吗？
I'll give you a prescription.  我给你开个处方。
Take this medicine three times a day.  这药一天吃三次。
Take two tablets after meals.  饭后吃两片。
You should stay in bed for a few days.  你应该卧床休息几天。
Drink plenty of water.  多喝水。
You need to get some rest.  你需要好好休息一下。
I hope you get well soon.  祝你早日康复。
I'm feeling much better now.  我现在感觉好多了。
Where is the nearest pharmacy?  最近的药店在哪里？
Do I need a prescription for this?  买这个需要处方吗？
Do you have anything for a cough?  你们有治咳嗽的药吗？
I need to go to the hospital.  我得去医院。
He was taken to hospital last night.  他昨晚被送进了医院。
She's having an operation tomorrow.  她明天要做手术。
I'm going to visit a friend in hospital.  我要去医院看望一个朋友。
I go to the dentist twice a year.  我每年看两次牙医。
I need to have a check-up.  我需要做个体检。
Your blood pressure is a little high.  你的血压有点高。
You should stop smoking.  你应该戒烟。
Smoking is bad for your health.  吸烟有害健康。
I'm trying to give up smoking.  我正在努力戒烟。
Exercise is good for you.  锻炼对你有好处。
I try to exercise every day.  我尽量每天锻炼。
You look pale. Are you OK?  你脸色发白，你没事吧？
You look tired. You should go home early.  你看起来很累，你应该早点回家。
I've been under a lot of stress lately.  我最近压力很大。
Get some fresh air.  去呼吸一下新鲜空气吧。
Health is more important than money.  健康比金钱更重要。
An apple a day keeps the doctor away.  一天一苹果，医生远离我。
I need glasses to read.  我看书需要戴眼镜。
I can't see the board clearly.  我看不清黑板。
I've lost my appetite.  我没有胃口。
I was sick last week.  我上周生病了。
She is off sick today.  她今天请病假了。
Wash your hands often.  经常洗手。
Cover your mouth when you cough.  咳嗽时要捂住嘴。
What do you do in your free time?  你空闲时间做什么？
What are your hobbies?  你有什么爱好？
I like reading and listening to music.  我喜欢看书和听音乐。
I love watching films.  我很喜欢看电影。
What kind of music do you like?  你喜欢什么样的音乐？
I'm really into jazz.  我特别喜欢爵士乐。
Can you play the piano?  你会弹钢琴吗？
I've been learning the guitar for a year.  我学吉他一年了。
She sings beautifully.  她唱歌很好听。
Let's go to the cinema tonight.  我们今晚去看电影吧。
What's on at the cinema?  电影院在放什么电影？
Have you seen that new film?  你看过那部新电影吗？
The film was really boring.  那部电影真没意思。
The ending was so sad.  结局太伤感了。
Who's your favorite actor?  你最喜欢的演员是谁？
I like taking photos.  我喜欢拍照。
I enjoy drawing and painting.  我喜欢画画。
My hobby is collecting stamps.  我的爱好是集邮。
I spend my weekends hiking in the mountains.  我周末去山里徒步。
I go fishing with my father sometimes.  我有时和爸爸去钓鱼。
I like gardening.  我喜欢园艺。
I'm reading a very interesting novel.  我正在读一本很有意思的小说。
Who wrote this book?  这本书是谁写的？
Do you like playing chess?  你喜欢下棋吗？
I play computer games too much.  我玩电脑游戏太多了。
I'd like to learn to dance.  我想学跳舞。
Let's go for a walk after dinner.  晚饭后我们去散散步吧。
Shall we go to a concert?  我们去听音乐会好吗？
I got two tickets for the show.  我弄到了两张演出票。
The museum has a new exhibition.  博物馆有一个新展览。
Do you like sports?  你喜欢运动吗？
What's your favorite sport?  你最喜欢的运动是什么？
I play basketball every Saturday.  我每个星期六打篮球。
I'm a big football fan.  我是个超级球迷。
Who's your favorite team?  你最喜欢哪个队？
Who won the match?  谁赢了比赛？
We won three to one.  我们三比一赢了。
We lost the game.  我们输了比赛。
It ended in a draw.  比赛打成了平局。
Did you watch the game last night?  你看了昨晚的比赛吗？
Can you swim?  你会游泳吗？
I go swimming every morning.  我每天早上去游泳。
I go jogging in the park.  我在公园慢跑。
Let's play table tennis.  我们打乒乓球吧。
I joined a gym last month.  我上个月办了健身卡。
I work out three times a week.  我每周健身三次。
I'm not in good shape.  我身体状况不太好。
I'm trying to keep fit.  我在努力保持健康。
He runs faster than anyone in our class.  他跑得比我们班任何人都快。
I learned to ride a bike when I was six.  我六岁时学会了骑自行车。
Let's go skiing this winter.  今年冬天我们去滑雪吧。
Yoga helps me relax.  瑜伽帮助我放松。
I hurt my knee while running.  我跑步时伤了膝盖。
Go for it!  加油！
Come on! You can do it!  加油！你能行！
Well played!  打得好！
What a great goal!  多漂亮的进球！
The Olympic Games are held every four years.  奥运会每四年举行一次。
I'm so happy to see you.  见到你我真高兴。
I'm really excited about the trip.  我对这次旅行感到非常兴奋。
I'm a bit nervous.  我有点紧张。
I'm very worried about my mother.  我很担心我妈妈。
Don't worry. Everything will be fine.  别担心，一切都会好的。
I'm so bored.  我好无聊。
I'm fed up with this.  我受够了。
I'm angry with him.  我在生他的气。
Calm down, please.  请冷静一下。
Take it easy.  放轻松。
I'm sorry to hear that.  听到这个消息我很难过。
I feel a bit down today.  我今天有点情绪低落。
Cheer up!  振作起来！
I'm proud of you.  我为你感到骄傲。
I'm so glad you came.  我很高兴你来了。
I was surprised to see him there.  在那里见到他我很惊讶。
What a surprise!  真是个惊喜！
I'm afraid of the dark.  我怕黑。
I'm scared of dogs.  我怕狗。
That was embarrassing.  那太尴尬了。
I'm really disappointed.  我真的很失望。
I feel lonely sometimes.  我有时觉得孤单。
I miss my family very much.  我非常想念我的家人。
I'm homesick.  我想家了。
I'm in a good mood today.  我今天心情很好。
Don't be so sad.  别那么伤心。
It's not the end of the world.  这又不是世界末日。
I can't believe it!  我简直不敢相信！
That's amazing!  太棒了！
How wonderful!  太好了！
What a pity!  真可惜！
That's too bad.  太遗憾了。
Thank goodness!  谢天谢地！
I'm relieved to hear that.  听到这个我就放心了。
I'm so tired I could sleep for a week.  我累得能睡上一个星期。
I'm not in the mood.  我没心情。
It drives me crazy.  这让我快疯了。
I'm looking forward to the holiday.  我盼着放假。
I hope so.  希望如此。
I hope not.  但愿不会。
What do you think?  你怎么看？
What's your opinion?  你的意见是什么？
In my opinion, it's a good idea.  在我看来，这是个好主意。
I think you're right.  我认为你是对的。
I don't think so.  我不这么认为。
I agree with you.  我同意你的看法。
I totally agree.  我完全同意。
I don't agree with you.  我不同意你的看法。
I'm not sure about that.  这个我不太确定。
You may be right, but I still have some doubts.  你可能是对的，但我还是有些疑问。
That makes sense.  有道理。
That doesn't make sense.  这说不通。
It depends.  看情况。
It's up to you.  由你决定。
I don't mind either way.  我怎样都行。
It doesn't matter.  没关系。
Either is fine with me.  哪个我都可以。
I have no idea.  我不知道。
As far as I know, he's already left.  据我所知，他已经走了。
To be honest, I don't like it.  说实话，我不喜欢。
Frankly speaking, it's not worth the money.  坦白说，这不值这个价。
I'd rather stay at home.  我宁愿待在家里。
I prefer tea to coffee.  比起咖啡我更喜欢茶。
It's better than nothing.  总比没有好。
You have a point.  你说得也有道理。
Exactly!  正是如此！
Of course.  当然。
Sure, why not?  当然可以，为什么不呢？
Are you sure?  你确定吗？
I'm absolutely sure.  我绝对肯定。
Are you kidding?  你在开玩笑吧？
I'm serious.  我是认真的。
That's not what I meant.  我不是那个意思。
Let me put it another way.  让我换个说法。
What I mean is, we need more time.  我的意思是，我们需要更多时间。
I've changed my mind.  我改变主意了。
That's a good idea.  这是个好主意。
It's not a good idea.  这不是个好主意。
I have a better idea.  我有个更好的主意。
Let's look on the bright side.  我们往好的方面想吧。
It's hard to say.  很难说。
It's easier said than done.  说起来容易做起来难。
There's no doubt about it.  毫无疑问。
Who knows?  谁知道呢？
Could you help me, please?  请你帮帮我好吗？
Can you do me a favor?  你能帮我个忙吗？
Would you mind opening the door?  你介意开一下门吗？
Would you mind if I sat here?  你介意我坐在这里吗？
Not at all. Go ahead.  一点也不，请便。
Could you lend me your pen?  你能把你的笔借给我吗？
Can I use your phone?  我能用一下你的手机吗？
May I come in?  我可以进来吗？
Could you wait here for a moment?  你能在这里等一会儿吗？
Could you keep an eye on my bag?  你能帮我看一下包吗？
Please don't smoke here.  请不要在这里吸烟。
Please keep quiet in the library.  在图书馆里请保持安静。
Could you turn the music down?  你能把音乐关小一点吗？
Could you turn up the heating?  你能把暖气开大一点吗？
Please hurry.  请快一点。
Can you give me a hand with these boxes?  你能帮我搬一下这些箱子吗？
Let me help you.  我来帮你。
Do you need any help?  你需要帮忙吗？
Can I help you carry that?  我帮你拿那个好吗？
Shall I open the window?  要我打开窗户吗？
Would you like me to drive you home?  要我开车送你回家吗？
I'll give you a lift to the station.  我开车送你去车站。
Let me get that for you.  我来帮你拿。
I'll do it for you.  我来帮你做。
Leave it to me.  交给我吧。
Thanks, but I can manage.  谢谢，不过我自己能行。
That would be great, thanks.  那太好了，谢谢。
If you need anything, just let me know.  如果你需要什么，告诉我就好。
Is there anything I can do for you?  有什么我能为你做的吗？
Why don't we take a break?  我们为什么不休息一下呢？
Let's go for a walk.  我们去散步吧。
How about going to the beach?  去海边怎么样？
What about a cup of tea?  来杯茶怎么样？
Shall we dance?  我们跳支舞好吗？
We could take the train instead.  我们可以改坐火车。
Maybe we should ask someone.  也许我们应该问问别人。
If I were you, I'd take the job.  如果我是你，我就接受这份工作。
You'd better see a doctor.  你最好去看医生。
You should get some sleep.  你应该睡一会儿。
You shouldn't stay up so late.  你不应该熬夜到这么晚。
Have you thought about taking a course?  你考虑过去上个培训班吗？
I suggest we leave early.  我建议我们早点出发。
It might be a good idea to book in advance.  提前预订也许是个好主意。
Let's not argue about it.  我们别为这事争吵了。
Would you like to come to my party?  你愿意来参加我的聚会吗？
We're having a party on Saturday. Can you come?  我们星期六要开个聚会，你能来吗？
I'd love to.  我很乐意。
I'd love to, but I'm busy that day.  我很想去，但那天我有事。
Sorry, I can't make it.  抱歉，我去不了。
Maybe another time.  下次吧。
Would you like to have dinner with us?  你愿意和我们一起吃晚饭吗？
Do you want to come with us?  你想和我们一起去吗？
Are you doing anything this weekend?  你这个周末有什么安排吗？
Let's get together sometime.  我们找时间聚一聚吧。
Come and visit us some time.  有空来我们家玩。
Thanks for inviting me.  谢谢你邀请我。
Thank you for a lovely evening.  谢谢你给了我一个愉快的夜晚。
I'm getting married in June. I hope you can come.  我六月结婚，希望你能来。
What should I bring?  我该带点什么？
Just bring yourself.  人来就行了。
Congratulations!  恭喜！
Congratulations on your new job!  恭喜你找到新工作！
Well done!  做得好！
Good luck!  祝你好运！
Good luck with your exam!  祝你考试顺利！
Best wishes!  致以最美好的祝愿！
All the best!  万事如意！
I wish you success.  祝你成功。
I'm afraid I have to complain.  恐怕我得投诉一下。
This is not good enough.  这太不像话了。
I'm not satisfied with the service.  我对服务不满意。
The room is dirty.  房间很脏。
It's too noisy. I can't sleep.  太吵了，我睡不着。
I want to speak to the person in charge.  我要找负责人谈谈。
I've been waiting for ages.  我等了好久了。
This is the third time this has happened.  这已经是第三次发生这种事了。
Nobody told me about the change.  没有人告诉我有变动。
The product doesn't work properly.  这个产品不能正常使用。
You charged me twice.  你们收了我两次钱。
There's a mistake in the bill.  账单上有个错误。
I want my money back.  我要退钱。
What are you going to do about it?  你们打算怎么处理这件事？
Please sort it out as soon as possible.  请尽快解决这个问题。
I'm sorry for the trouble. We'll fix it right away.  给您添麻烦了，我们马上解决。
It won't happen again.  下次不会再这样了。
Stop complaining and do something.  别抱怨了，做点什么吧。
Help! Somebody help me!  救命！快来人帮帮我！
Call the police!  快报警！
Call an ambulance!  快叫救护车！
There's been an accident.  出事故了。
Is anyone hurt?  有人受伤吗？
He's bleeding badly.  他流了很多血。
She's fainted.  她晕倒了。
Don't move him.  别动他。
Fire! Get out of the building!  着火了！快离开大楼！
Where is the emergency exit?  紧急出口在哪里？
Stay calm and follow me.  保持冷静，跟我来。
My bag has been stolen.  我的包被偷了。
Someone took my wallet on the bus.  有人在公共汽车上偷了我的钱包。
I want to report a theft.  我要报案，东西被偷了。
Where is the police station?  警察局在哪里？
I've lost my passport.  我的护照丢了。
I've locked myself out.  我把自己锁在门外了。
My child is missing.  我的孩子不见了。
Watch out!  当心！
Look out! A car is coming.  当心！有车来了。
Be careful not to fall.  小心别摔倒。
Don't touch that! It's dangerous.  别碰那个！危险。
Hold on tight.  抓紧。
Get down!  趴下！
Is everybody all right?  大家都没事吧？
I'm OK. I just need a minute.  我没事，只是需要缓一缓。
What's the emergency number in China?  中国的急救电话是多少？
Dial 110 for the police.  报警请拨打110。
Stop, thief!  站住，小偷！
There's a gas leak.  煤气泄漏了。
The power has gone off.  停电了。
Do you have a torch?  你有手电筒吗？
The lift is stuck.  电梯卡住了。
Please hurry. It's an emergency.  请快一点，情况紧急。
Are you married?  你结婚了吗？
I'm single.  我单身。
Do you have any brothers or sisters?  你有兄弟姐妹吗？
I'm an only child.  我是独生子女。
I have an older brother and a younger sister.  我有一个哥哥和一个妹妹。
How many people are there in your family?  你家有几口人？
There are four people in my family.  我家有四口人。
My parents are both teachers.  我父母都是老师。
My grandparents live with us.  我的祖父母和我们住在一起。
My father works in a factory.  我爸爸在一家工厂工作。
My mother is a nurse.  我妈妈是一名护士。
We have two children, a boy and a girl.  我们有两个孩子，一男一女。
She looks just like her mother.  她长得跟她妈妈一模一样。
He takes after his father.  他像他父亲。
We grew up together.  我们是一起长大的。
He's my best friend.  他是我最好的朋友。
We've known each other for ten years.  我们认识十年了。
How did you two meet?  你们俩是怎么认识的？
We met at university.  我们是在大学里认识的。
She's my girlfriend.  她是我女朋友。
I have a crush on her.  我暗恋她。
Will you go out with me?  你愿意和我约会吗？
I love you.  我爱你。
I can't live without you.  没有你我活不下去。
Will you marry me?  你愿意嫁给我吗？
We're getting engaged.  我们要订婚了。
They've been married for twenty years.  他们结婚二十年了。
They broke up last month.  他们上个月分手了。
They got divorced.  他们离婚了。
We had a fight yesterday.  我们昨天吵架了。
Let's make up.  我们和好吧。
I trust you.  我信任你。
You can count on me.  你可以信赖我。
I'm always here for you.  我会一直在你身边。
I'll miss you.  我会想你的。
Keep in touch!  保持联系！
Don't forget to write to me.  别忘了给我写信。
He's very easy-going.  他很随和。
She's kind and honest.  她善良又诚实。
He's a bit shy.  他有点害羞。
She's very outgoing.  她很外向。
He has a good sense of humor.  他很有幽默感。
She's always ready to help others.  她总是乐于助人。
He never keeps his promises.  他从不信守诺言。
A friend in need is a friend indeed.  患难见真情。
What does he look like?  他长什么样？
He's tall and thin, with short black hair.  他又高又瘦，留着黑色短发。
How tall are you?  你多高？
You haven't changed at all.  你一点都没变。
You look great in that dress.  你穿那条裙子真好看。
Do you have any pets?  你养宠物吗？
I have a cat and two goldfish.  我养了一只猫和两条金鱼。
Could you feed my dog while I'm away?  我不在的时候你能帮我喂狗吗？
Can I bring my dog?  我能带我的狗来吗？
Where's the toilet, please?  请问厕所在哪里？
Can I use your bathroom?  我能用一下你的卫生间吗？
Is there a post office near here?  这附近有邮局吗？
I'd like to send this parcel to Shanghai.  我想把这个包裹寄到上海。
How long will it take to arrive?  多久能到？
I'd like to send it by express.  我想寄快递。
Please fill in this form.  请填写这张表格。
Write your name and address here.  在这里写上你的姓名和地址。
What's your address?  你的地址是什么？
What's your email address?  你的电子邮箱地址是什么？
Can I have your ID card?  能给我看一下你的身份证吗？
I'd like to get my hair cut.  我想理发。
Just a trim, please.  稍微修剪一下就行。
Not too short, please.  请别剪得太短。
I need to get my shoes repaired.  我需要修鞋。
When will it be ready?  什么时候能好？
It'll be ready tomorrow afternoon.  明天下午就好。
How do I get a library card?  怎么办借书证？
Where can I recycle these bottles?  这些瓶子在哪里回收？
Please put the rubbish in the bin.  请把垃圾扔进垃圾桶。
No smoking.  禁止吸烟。
Keep off the grass.  请勿践踏草坪。
Please queue here.  请在这里排队。
Please wait your turn.  请按顺序等候。
Who's next?  下一位是谁？
After you.  您先请。
Ladies first.  女士优先。
Mind your head.  小心碰头。
Mind the step.  注意台阶。
Sorry to bother you.  抱歉打扰你。
Do you have a minute?  你有空吗？
Can I have a word with you?  我能和你谈谈吗？
I need to tell you something.  我需要告诉你一件事。
Guess what?  你猜怎么着？
I've got good news.  我有个好消息。
I have some bad news, I'm afraid.  恐怕我有个坏消息。
You'll never guess who I saw today.  你绝对猜不到我今天见到谁了。
Did you hear about Tom?  你听说汤姆的事了吗？
Really? I didn't know that.  真的吗？我不知道。
That's interesting.  那很有意思。
By the way, have you seen Lucy lately?  顺便问一下，你最近见过露西吗？
Anyway, let's talk about something else.  不管怎样，我们聊点别的吧。
Where was I?  我刚才说到哪儿了？
Let me see.  让我想想。
You know what I mean?  你明白我的意思吗？
I'll think it over.  我会仔细考虑的。
I'll do my best.  我会尽力的。
I promise.  我保证。
I'll try.  我试试。
I give up.  我放弃了。
Never give up.  永不放弃。
Don't be shy.  别害羞。
Don't be silly.  别傻了。
Mind your own business.  少管闲事。
It's none of your business.  这不关你的事。
Leave me alone.  别管我。
Shut the door, please.  请把门关上。
Be quiet. The baby is asleep.  安静点，宝宝睡着了。
What happened?  发生什么事了？
What's going on here?  这里怎么了？
Is everything OK?  一切都好吗？
How did it go?  情况怎么样？
It went really well.  进行得非常顺利。
It didn't go as planned.  事情没有按计划进行。
So far, so good.  到目前为止一切顺利。
Here you are.  给你。
Here we are.  我们到了。
That's all for today.  今天就到这里。
I'm done.  我做完了。
Let's call it a day.  今天就到这里吧。
Let's have dinner together tomorrow.  我们明天一起吃饭吧。
Where shall we go for lunch?  我们去哪儿吃午饭？
I don't feel like eating out tonight.  我今晚不想出去吃饭。
Don't watch TV while you're eating.  吃饭的时候别看电视。
We eat together as a family every Sunday.  每个星期天我们全家一起吃饭。
Thanks for the meal. It was delicious.  谢谢你的款待，饭菜很好吃。
The weather is perfect for a picnic.  这天气很适合野餐。
The weather was terrible during our trip.  我们旅行期间天气很糟糕。
If the weather is good, we'll go climbing.  如果天气好，我们就去爬山。
Do you know how to get to the airport?  你知道怎么去机场吗？
How far is it to the nearest hospital?  到最近的医院有多远？
How often do you go to the gym?  你多久去一次健身房？
I couldn't have done it without your help.  没有你的帮助我做不到。
Thanks again for all your help.  再次感谢你的帮助。
Could you help me find my seat?  你能帮我找一下我的座位吗？
