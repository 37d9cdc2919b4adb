英语九百句 900 Everyday English Sentences

问候 Greetings

1. Good morning!  早上好！
2. Good afternoon, Mr. Smith.  下午好，史密斯先生。
3. Good evening, everyone.  大家晚上好。
4. Hi! How are you?  嗨！你好吗？
5. I'm fine, thank you. And you?  我很好，谢谢。你呢？
6. Not bad, thanks.  还不错，谢谢。
7. How's it going?  最近怎么样？
8. Pretty good. How about you?  挺好的。你呢？
9. Long time no see!  好久不见！
10. How have you been?  你最近过得怎么样？
11. I've been very busy lately.  我最近一直很忙。
12. What's new with you?  你有什么新鲜事吗？
13. Nothing much. Same as usual.  没什么，老样子。
14. How's your family?  你家里人都好吗？
15. They're all well, thank you.  他们都很好，谢谢。
16. Please say hello to your parents for me.  请代我向你父母问好。
17. It's nice to see you again.  很高兴再次见到你。
18. What a surprise to see you here!  真没想到在这儿见到你！
19. How was your weekend?  你周末过得怎么样？
20. It was great. I went hiking with friends.  很棒，我和朋友去远足了。
21. How was your trip?  你的旅行怎么样？
22. Did you sleep well?  你睡得好吗？
23. You look great today.  你今天气色真好。
24. Have you had lunch yet?  你吃过午饭了吗？
25. Where are you going?  你要去哪儿？
26. I'm on my way to work.  我正在去上班的路上。
27. Are you feeling better today?  你今天感觉好些了吗？
28. Hello, is anyone home?  你好，家里有人吗？
29. Welcome back!  欢迎回来！
30. Welcome to our home.  欢迎到我们家来。
31. Come in and make yourself at home.  请进，别客气，就当是在自己家里。
32. Good night. Sleep well.  晚安，睡个好觉。
33. I'm happy to see you all here today.  很高兴今天在这里见到大家。
34. How's everything at work?  工作上一切都好吗？
35. Everything is going well.  一切顺利。
36. Hey, what's up?  嘿，最近怎么样？

介绍 Introductions

37. May I introduce myself?  我可以自我介绍一下吗？
38. My name is Li Ming.  我叫李明。
39. What's your name, please?  请问你叫什么名字？
40. Nice to meet you.  很高兴认识你。
41. Nice to meet you, too.  我也很高兴认识你。
42. Let me introduce my friend, Tom.  我来介绍一下我的朋友汤姆。
43. This is my colleague, Ms. Wang.  这是我的同事王女士。
44. Where are you from?  你是哪里人？
45. I'm from Beijing, China.  我来自中国北京。
46. Which city do you live in now?  你现在住在哪个城市？
47. I live in Shanghai.  我住在上海。
48. How old are you?  你多大了？
49. I'm twenty-five years old.  我二十五岁。
50. What do you do?  你是做什么工作的？
51. I'm a software engineer.  我是一名软件工程师。
52. I'm a student at the university.  我是这所大学的学生。
53. What's your major?  你学的是什么专业？
54. I major in economics.  我的专业是经济学。
55. Have we met before?  我们以前见过吗？
56. You look familiar.  你看起来很面熟。
57. I've heard a lot about you.  我常听人提起你。
58. Here is my business card.  这是我的名片。
59. How do you spell your name?  你的名字怎么拼写？
60. Please call me Mike.  请叫我迈克吧。
61. Is this your first time in China?  这是你第一次来中国吗？
62. How long have you been here?  你来这里多久了？
63. I've been here for three months.  我来这里三个月了。
64. What languages do you speak?  你会说哪些语言？
65. I speak Chinese and a little English.  我会说中文，还会说一点英语。
66. I'm learning English now.  我现在正在学英语。
67. Your English is very good.  你的英语说得很好。
68. Thank you, but I still have a lot to learn.  谢谢，不过我还有很多要学的。
69. Who is that girl in the red dress?  那个穿红裙子的女孩是谁？
70. She is my cousin, Lucy.  她是我的表妹露西。
71. I'd like you to meet my wife.  我想让你见见我的妻子。
72. Can I have your email address?  能告诉我你的电子邮箱地址吗？

感谢与道歉 Thanks and apologies

73. Thank you very much.  非常感谢。
74. Thanks a lot.  多谢。
75. Thank you for your help.  谢谢你的帮助。
76. Thank you for everything.  谢谢你所做的一切。
77. It's very kind of you.  你真是太好了。
78. I really appreciate it.  我真的很感激。
79. You're welcome.  不客气。
80. Don't mention it.  不用谢。
81. It's my pleasure.  不客气，乐意效劳。
82. No problem.  没问题。
83. Thanks for coming.  谢谢你能来。
84. Thank you for your time.  谢谢你抽出时间。
85. Thanks for the lovely gift.  谢谢你送的可爱礼物。
86. I don't know how to thank you.  我不知道该怎么感谢你才好。
87. I owe you one.  我欠你一个人情。
88. I'm sorry.  对不起。
89. I'm so sorry I'm late.  真对不起，我迟到了。
90. Sorry to keep you waiting.  抱歉让你久等了。
91. Excuse me, may I come in?  打扰一下，我可以进来吗？
92. Excuse me, could you say that again?  不好意思，你能再说一遍吗？
93. I beg your pardon?  请您再说一遍好吗？
94. I apologize for the mistake.  我为这个错误道歉。
95. It was my fault.  是我的错。
96. I didn't mean to hurt you.  我不是故意伤害你的。
97. Please forgive me.  请原谅我。
98. That's all right.  没关系。
99. Never mind.  别在意。
100. Don't worry about it.  这件事你别担心。
101. It doesn't matter.  没关系。
102. It won't happen again.  下次不会再这样了。
103. Sorry for the trouble.  抱歉给你添麻烦了。
104. Sorry to bother you.  抱歉打扰你。
105. I'm afraid I broke your cup.  恐怕我把你的杯子打破了。
106. Sorry, I didn't catch your name.  抱歉，我没听清你的名字。
107. I'm sorry to hear that.  听到这个消息我很难过。
108. Thanks anyway.  不管怎样，还是谢谢你。

时间与日期 Time and dates

109. What time is it now?  现在几点了？
110. It's half past seven.  现在七点半。
111. It's a quarter to nine.  现在差一刻九点。
112. It's ten past three.  现在三点十分。
113. It's almost noon.  快到中午了。
114. My watch is five minutes fast.  我的表快了五分钟。
115. Do you have the time?  你知道现在几点吗？
116. What day is it today?  今天星期几？
117. It's Wednesday.  今天星期三。
118. What's the date today?  今天几号？
119. Today is May the first.  今天是五月一日。
120. When is your birthday?  你的生日是哪天？
121. My birthday is on October the twelfth.  我的生日是十月十二日。
122. What year were you born in?  你是哪一年出生的？
123. I was born in 1998.  我出生于1998年。
124. What time do you get up every day?  你每天几点起床？
125. I usually get up at six thirty.  我通常六点半起床。
126. When does the meeting start?  会议什么时候开始？
127. It starts at two o'clock this afternoon.  今天下午两点开始。
128. How long does it take?  需要多长时间？
129. It takes about twenty minutes.  大约需要二十分钟。
130. We have plenty of time.  我们时间很充裕。
131. Hurry up, or we'll be late.  快点，不然我们要迟到了。
132. I'll be back in an hour.  我一小时后回来。
133. See you the day after tomorrow.  后天见。
134. I'm free next Monday.  我下周一有空。
135. The shop is open from nine to five.  这家商店九点到五点营业。
136. I'll finish it by Friday.  我会在星期五之前完成。
137. We met three years ago.  我们是三年前认识的。
138. How often do you go there?  你多久去一次那里？
139. Once a week.  一周一次。
140. Time flies.  时间过得真快。
141. It's getting late.  时候不早了。
142. Let's set a time to meet.  我们定个见面的时间吧。
143. Is Thursday morning convenient for you?  星期四上午你方便吗？
144. The train leaves at eight sharp.  火车八点整出发。

天气 Weather

145. What's the weather like today?  今天天气怎么样？
146. It's a lovely day, isn't it?  今天天气真好，是不是？
147. It's sunny and warm.  天气晴朗暖和。
148. It's cloudy this morning.  今天上午多云。
149. It looks like rain.  看样子要下雨了。
150. It's raining hard.  雨下得很大。
151. Don't forget to take an umbrella.  别忘了带伞。
152. It's very windy outside.  外面风很大。
153. It's snowing!  下雪了！
154. It's freezing today.  今天冷得要命。
155. It's so hot and humid.  天气又热又潮湿。
156. What's the temperature today?  今天气温多少度？
157. It's about thirty degrees.  大约三十度。
158. What does the weather forecast say?  天气预报怎么说？
159. It says it will clear up in the afternoon.  预报说下午会转晴。
160. There will be a storm tonight.  今晚会有暴风雨。
161. The rain has stopped.  雨停了。
162. I hope it will be fine tomorrow.  希望明天是个好天气。
163. What's the weather like in your hometown?  你家乡的天气怎么样？
164. It's warm all year round there.  那里一年四季都很暖和。
165. Which season do you like best?  你最喜欢哪个季节？
166. I like autumn best.  我最喜欢秋天。
167. Spring is coming.  春天快到了。
168. The summer here is very long.  这里的夏天很长。
169. It's getting colder and colder.  天越来越冷了。
170. Put on your coat. It's cold outside.  穿上外套，外面很冷。
171. I got caught in the rain.  我被雨淋了。
172. It's foggy this morning.  今天早上有雾。
173. The roads are icy, so drive carefully.  路面结冰了，开车要小心。
174. What a beautiful sunset!  多美的落日啊！
175. Look, there's a rainbow!  看，有彩虹！
176. The air is fresh after the rain.  雨后空气很清新。
177. It's been raining for three days.  已经连续下了三天雨了。
178. I can't stand this heat.  我受不了这么热的天。
179. The weather is changeable in spring.  春天的天气变化无常。
180. Let's stay indoors until the rain stops.  我们在屋里待到雨停吧。

问路 Asking the way

181. Excuse me, where is the nearest subway station?  请问，最近的地铁站在哪儿？
182. How can I get to the train station?  去火车站怎么走？
183. Is there a bank near here?  这附近有银行吗？
184. Go straight ahead.  一直往前走。
185. Turn left at the traffic lights.  在红绿灯处向左转。
186. Turn right at the second crossing.  在第二个路口向右转。
187. It's on your left.  它就在你的左边。
188. It's across from the post office.  它在邮局对面。
189. It's next to the supermarket.  它在超市旁边。
190. It's between the bank and the bookstore.  它在银行和书店之间。
191. How far is it from here?  离这儿有多远？
192. It's about ten minutes' walk.  步行大约十分钟。
193. Can I walk there?  我可以走过去吗？
194. You'd better take a taxi.  你最好打车去。
195. I'm lost. Can you help me?  我迷路了，你能帮帮我吗？
196. Could you show me on the map?  你能在地图上指给我看吗？
197. Where am I on this map?  我在地图上的什么位置？
198. Is this the right way to the museum?  这是去博物馆的路吗？
199. You're going the wrong way.  你走错方向了。
200. Follow me. I'll take you there.  跟我来，我带你去。
201. Sorry, I'm a stranger here myself.  对不起，我也不是本地人。
202. Which bus goes to the city center?  哪路公交车去市中心？
203. Where can I find a public toilet?  哪里有公共厕所？
204. Cross the street and you'll see it.  过了马路你就能看到。
205. Walk along this road for two blocks.  沿着这条路走过两个街区。
206. It's at the end of the street.  它在这条街的尽头。
207. It's just around the corner.  就在拐角处。
208. You can't miss it.  你一定能找到的。
209. Is it far from the hospital?  它离医院远吗？
210. Which is the quickest way to the airport?  去机场最快的路是哪条？
211. Take the first turning on the right.  在第一个路口右转。
212. Go over the bridge and keep going.  过了桥继续往前走。
213. What's the name of this street?  这条街叫什么名字？
214. Excuse me, where is the exit?  请问，出口在哪儿？
215. Are there any signs on the way?  路上有指示牌吗？
216. Thanks for showing me the way.  谢谢你给我指路。

交通 Transport

217. How do you usually go to work?  你通常怎么去上班？
218. I go to work by subway.  我坐地铁去上班。
219. I ride my bike to school.  我骑自行车上学。
220. Where is the bus stop?  公交车站在哪儿？
221. How often does the bus come?  公交车多久来一趟？
222. Every fifteen minutes.  每十五分钟一趟。
223. Does this bus go to the zoo?  这路公交车去动物园吗？
224. How much is the fare?  车费是多少？
225. Please tell me when we get to the library.  到图书馆时请告诉我一声。
226. Where should I change trains?  我应该在哪儿换乘？
227. Change to Line 2 at the next station.  在下一站换乘二号线。
228. A one-way ticket to Tianjin, please.  请给我一张去天津的单程票。
229. A round-trip ticket, please.  请给我一张往返票。
230. Which platform does the train leave from?  火车从哪个站台出发？
231. The train is delayed.  火车晚点了。
232. Is this seat taken?  这个座位有人吗？
233. Taxi! Please take me to this address.  出租车！请送我到这个地址。
234. How long will it take to get there?  到那里要多长时间？
235. Please stop here.  请在这里停车。
236. Keep the change.  不用找零了。
237. Could I have a receipt, please?  请给我一张收据好吗？
238. The traffic is terrible during rush hour.  高峰时间交通非常拥堵。
239. We're stuck in a traffic jam.  我们被堵在路上了。
240. Fasten your seat belt, please.  请系好安全带。
241. Please slow down.  请开慢一点。
242. Where can I park my car?  我可以把车停在哪儿？
243. Is there a gas station nearby?  附近有加油站吗？
244. I missed the last bus.  我错过了末班车。
245. Let's share a taxi.  我们合乘一辆出租车吧。
246. The subway is faster than the bus.  地铁比公交车快。
247. Please give your seat to the elderly.  请给老人让座。
248. Mind the gap.  小心站台间隙。
249. Get off at the next stop.  在下一站下车。
250. I got on the wrong bus.  我坐错车了。
251. Can I rent a car here?  我可以在这里租车吗？
252. Do you have a driver's license?  你有驾照吗？

购物 Shopping

253. Can I help you?  有什么需要帮忙的吗？
254. I'm just looking, thanks.  我只是随便看看，谢谢。
255. I'm looking for a sweater.  我想买一件毛衣。
256. What size do you wear?  你穿多大号的？
257. A medium, please.  要中号的。
258. Can I try it on?  我可以试穿一下吗？
259. Where is the fitting room?  试衣间在哪里？
260. It fits me perfectly.  非常合身。
261. It's a little too tight.  有点太紧了。
262. Do you have a bigger one?  有大一点的吗？
263. Do you have it in blue?  这个有蓝色的吗？
264. How much is it?  这个多少钱？
265. It's too expensive.  太贵了。
266. Can you give me a discount?  能给我打个折吗？
267. Is it on sale?  这个在打折吗？
268. That's a good price.  这个价钱很划算。
269. I'll take it.  我买了。
270. Can I pay by credit card?  我可以用信用卡付款吗？
271. Can I pay with my phone?  我可以用手机支付吗？
272. Where do I pay?  在哪儿付款？
273. Here is your change.  这是找您的零钱。
274. Could you wrap it up as a gift?  能帮我把它包装成礼物吗？
275. Do you need a bag?  您需要袋子吗？
276. Can I return it if it doesn't fit?  如果不合适可以退货吗？
277. I'd like to exchange this shirt.  我想换一下这件衬衫。
278. Please keep your receipt.  请保管好您的收据。
279. What time does the mall close?  商场几点关门？
280. Where can I buy shoes?  哪里可以买到鞋？
281. The shoe department is on the third floor.  鞋类专柜在三楼。
282. This is the latest model.  这是最新款。
283. Is this made of cotton?  这是纯棉的吗？
284. I'm sorry, it's sold out.  对不起，已经卖完了。
285. We'll have new stock next week.  下周会有新货到。
286. Buy one, get one free.  买一送一。
287. I'd like two kilos of apples.  我要两公斤苹果。
288. I often shop online.  我经常网购。

餐馆 At a restaurant

289. A table for two, please.  请给我们一张两人桌。
290. Do you have a reservation?  您预订了吗？
291. I'd like to book a table for tonight.  我想预订今晚的一张桌子。
292. Could we have a table by the window?  我们可以坐靠窗的桌子吗？
293. May I see the menu, please?  请给我看一下菜单好吗？
294. Are you ready to order?  您准备好点菜了吗？
295. What would you recommend?  你有什么推荐的吗？
296. What's today's special?  今天的特色菜是什么？
297. I'll have the steak.  我要牛排。
298. How would you like your steak?  您的牛排要几分熟？
299. Well done, please.  要全熟的。
300. Anything to drink?  要喝点什么吗？
301. A glass of orange juice, please.  请来一杯橙汁。
302. I'm a vegetarian.  我吃素。
303. Is this dish spicy?  这道菜辣吗？
304. Not too spicy, please.  请不要太辣。
305. I'm allergic to peanuts.  我对花生过敏。
306. Could we have some more rice?  能再给我们来些米饭吗？
307. Excuse me, this isn't what I ordered.  对不起，这不是我点的菜。
308. Our food hasn't come yet.  我们的菜还没上。
309. This soup is cold.  这汤是凉的。
310. Enjoy your meal.  请慢用。
311. It smells delicious.  闻起来真香。
312. This fish tastes wonderful.  这鱼味道好极了。
313. Help yourself.  请随便吃。
314. Would you like some more?  你还要再来点吗？
315. No, thanks. I'm full.  不用了，谢谢，我吃饱了。
316. Could we have the bill, please?  请给我们结账好吗？
317. Let's split the bill.  我们平摊吧。
318. It's my treat today.  今天我请客。
319. Can I have this to go?  这个可以打包带走吗？
320. Could you pack the leftovers for me?  能帮我把剩菜打包吗？
321. Is service included?  包含服务费吗？
322. Could I have a pair of chopsticks?  能给我一双筷子吗？
323. Could you pass me the salt?  请把盐递给我好吗？
324. Could we have some napkins?  能给我们一些餐巾纸吗？

电话 On the phone

325. Hello, may I speak to Mr. Brown?  你好，请问布朗先生在吗？
326. Who's calling, please?  请问您是哪位？
327. This is Li Hua speaking.  我是李华。
328. Hold on, please.  请稍等。
329. I'll put you through.  我帮您转接。
330. He's not in at the moment.  他现在不在。
331. Can I take a message?  要我帮你留个话吗？
332. May I leave a message?  我可以留个口信吗？
333. Please ask him to call me back.  请让他给我回电话。
334. What's your phone number?  你的电话号码是多少？
335. Could you speak a little louder?  你能说大声一点吗？
336. Could you speak more slowly?  你能说慢一点吗？
337. The line is busy.  电话占线。
338. Sorry, you've got the wrong number.  对不起，你打错了。
339. I'll call you later.  我待会儿给你打电话。
340. The signal is bad here.  这里信号不好。
341. I can't hear you clearly.  我听不清你说话。
342. We got cut off.  电话断了。
343. My phone is out of battery.  我的手机没电了。
344. Can I borrow your phone charger?  我可以借用一下你的手机充电器吗？
345. Please send me a text message.  请给我发条短信。
346. I called you twice, but no one answered.  我给你打了两次电话，但没人接。
347. Sorry I missed your call.  抱歉，我没接到你的电话。
348. Is this a good time to talk?  现在方便说话吗？
349. I'm in a meeting. Can I call you back?  我在开会，回头再打给你好吗？
350. Thanks for calling.  谢谢来电。
351. Give me a call when you arrive.  你到了给我打个电话。
352. Let's have a video call tonight.  我们今晚视频通话吧。
353. What's the area code for Guangzhou?  广州的区号是多少？
354. Please turn off your phone during the show.  演出期间请关闭手机。
355. I'll text you the address.  我把地址用短信发给你。
356. Could you spell that for me?  你能给我拼一下吗？
357. Let me check and get back to you.  我查一下再回复你。
358. Sorry, I have to hang up now.  抱歉，我现在得挂电话了。
359. Talk to you soon.  回头再聊。
360. Please call me back on my mobile.  请打我的手机给我回电话。

酒店 At a hotel

361. I'd like to book a room.  我想预订一个房间。
362. Do you have any rooms available?  你们还有空房间吗？
363. A single room or a double room?  单人间还是双人间？
364. How much is a double room per night?  双人间一晚多少钱？
365. Does the price include breakfast?  这个价格包含早餐吗？
366. I'd like to stay for three nights.  我想住三个晚上。
367. I have a reservation under the name of Zhang.  我预订了房间，预订人姓张。
368. Could I see your passport, please?  请出示一下您的护照好吗？
369. Please fill in this form.  请填写这张表格。
370. Here is your room key.  这是您的房间钥匙。
371. Your room is on the fifth floor.  您的房间在五楼。
372. What time is breakfast served?  早餐几点供应？
373. Where is the restaurant?  餐厅在哪儿？
374. Is there Wi-Fi in the room?  房间里有无线网络吗？
375. What's the Wi-Fi password?  无线网络密码是多少？
376. The air conditioner doesn't work.  空调坏了。
377. There's no hot water in my room.  我房间里没有热水。
378. Could you send someone to fix it?  你能派人来修一下吗？
379. Could I have an extra blanket?  能再给我一条毯子吗？
380. I'd like a wake-up call at six tomorrow.  我想要明早六点的叫醒服务。
381. Could you keep my luggage for me?  能帮我寄存一下行李吗？
382. I'd like to change my room.  我想换个房间。
383. It's too noisy.  太吵了。
384. Could you clean my room, please?  请打扫一下我的房间好吗？
385. I've locked myself out.  我把自己锁在门外了。
386. Can you call a taxi for me?  你能帮我叫辆出租车吗？
387. What time do I have to check out?  我必须几点退房？
388. Check-out time is twelve noon.  退房时间是中午十二点。
389. I'd like to check out, please.  我想退房。
390. I'd like to stay one more night.  我想再多住一晚。
391. Is there a gym in the hotel?  酒店里有健身房吗？
392. Can I pay in cash?  我可以付现金吗？
393. There's a mistake on my bill.  我的账单上有个错误。
394. I didn't use the minibar.  我没有用过迷你吧里的东西。
395. We hope you enjoyed your stay.  希望您住得愉快。
396. Thank you for your service.  谢谢你们的服务。

机场 At the airport

397. Where is the check-in counter for Flight 302?  302航班的值机柜台在哪儿？
398. May I see your ticket and passport?  请出示您的机票和护照。
399. How many bags are you checking in?  您有几件行李要托运？
400. Just one suitcase.  只有一个行李箱。
401. Your bag is overweight.  您的行李超重了。
402. Can I take this bag on board?  这个包我可以随身带上飞机吗？
403. Would you like a window seat or an aisle seat?  您想要靠窗的座位还是靠过道的座位？
404. An aisle seat, please.  请给我靠过道的座位。
405. Here is your boarding pass.  这是您的登机牌。
406. Boarding starts at ten fifteen.  十点十五分开始登机。
407. Which gate should I go to?  我应该去哪个登机口？
408. Gate 23 is on the left.  23号登机口在左边。
409. Please put your laptop in the tray.  请把您的笔记本电脑放在托盘里。
410. Liquids over 100 ml are not allowed.  超过100毫升的液体不能携带。
411. My flight has been delayed.  我的航班延误了。
412. The flight was canceled because of the fog.  航班因大雾取消了。
413. When is the next flight to Chengdu?  下一班飞往成都的航班是几点？
414. Is the flight on time?  航班准点吗？
415. Flight 302 to London is now boarding.  飞往伦敦的302航班现在开始登机。
416. What is the purpose of your visit?  您此行的目的是什么？
417. I'm here on business.  我是来出差的。
418. I'm here for a holiday.  我是来度假的。
419. How long will you stay?  您要待多久？
420. About two weeks.  大约两个星期。
421. Do you have anything to declare?  您有需要申报的物品吗？
422. Nothing to declare.  没有需要申报的东西。
423. Where is the baggage claim?  在哪儿取行李？
424. My suitcase is missing.  我的行李箱不见了。
425. It's a black suitcase with a red ribbon.  是个系着红丝带的黑色行李箱。
426. Where can I change money?  在哪儿可以换钱？
427. Is there a shuttle bus to the city?  有去市区的机场大巴吗？
428. I'm meeting a friend from Shenzhen.  我来接一个从深圳来的朋友。
429. What time does the flight land?  飞机几点降落？
430. Have a nice flight!  祝你旅途愉快！
431. Could I have some water, please?  请给我一些水好吗？
432. I feel airsick.  我晕机了。

银行 At the bank

433. I'd like to open an account.  我想开个账户。
434. What kind of account would you like?  您想开哪种账户？
435. A savings account, please.  开个储蓄账户。
436. Please show me your ID card.  请出示您的身份证。
437. I'd like to deposit 2,000 yuan.  我想存两千元。
438. I want to withdraw some money.  我想取些钱。
439. How much would you like to withdraw?  您想取多少钱？
440. Please enter your password.  请输入您的密码。
441. Please sign here.  请在这里签名。
442. What's the interest rate?  利率是多少？
443. I'd like to change some US dollars into RMB.  我想把一些美元换成人民币。
444. What's today's exchange rate?  今天的汇率是多少？
445. Is there a service charge?  要收手续费吗？
446. I'd like to transfer money to this account.  我想往这个账户转账。
447. How long will the transfer take?  转账需要多长时间？
448. Could you break this hundred-yuan note?  你能把这张一百元的钞票换成零钱吗？
449. Where is the ATM?  自动取款机在哪儿？
450. The ATM swallowed my card.  自动取款机把我的卡吞了。
451. I've lost my bank card.  我的银行卡丢了。
452. I'd like to report the loss of my card.  我想挂失我的卡。
453. I'd like to apply for a credit card.  我想申请一张信用卡。
454. I want to check my balance.  我想查一下余额。
455. Please take a number and wait.  请取号等候。
456. Could you tell me how to fill in this form?  你能告诉我怎么填这张表吗？
457. I forgot my password.  我忘了密码。
458. I'd like to change my password.  我想改密码。
459. I'd like to apply for a loan.  我想申请贷款。
460. How much can I borrow?  我可以借多少钱？
461. You need to pay it back within five years.  您需要在五年内还清。
462. Can I do it online?  我可以在网上办理吗？
463. Do you offer mobile banking?  你们提供手机银行服务吗？
464. I'd like to close my account.  我想销户。
465. Would you like large or small notes?  您要大面额还是小面额的钞票？
466. This note looks fake.  这张钞票看起来像假的。
467. What time does the bank open?  银行几点开门？
468. Please count the money.  请点一下钱。

邮局与快递 Post and parcels

469. I'd like to send this letter to Canada.  我想把这封信寄到加拿大。
470. How much is the postage?  邮费是多少？
471. By air mail, please.  请寄航空信。
472. How long will it take to arrive?  多久能到？
473. About a week.  大约一周。
474. I'd like to send a parcel.  我想寄个包裹。
475. What's inside the parcel?  包裹里装的是什么？
476. Some books and clothes.  一些书和衣服。
477. Please put it on the scale.  请把它放在秤上。
478. It's two kilos.  重两公斤。
479. Do you want to insure it?  您要保价吗？
480. Please write the address clearly.  请把地址写清楚。
481. Don't forget the postal code.  别忘了写邮政编码。
482. I'd like to buy some stamps.  我想买些邮票。
483. Where is the mailbox?  邮筒在哪儿？
484. I'd like to send it by express.  我想寄快递。
485. Can it arrive by tomorrow?  明天能送到吗？
486. Is there a tracking number?  有快递单号吗？
487. You can track your parcel online.  您可以在网上查询包裹。
488. My parcel hasn't arrived yet.  我的包裹还没到。
489. The courier will call you before delivery.  快递员送货前会给你打电话。
490. Please sign for the parcel.  请签收包裹。
491. Could you leave it at the front desk?  你能把它放在前台吗？
492. I'm not at home. Please put it in the parcel locker.  我不在家，请把它放进快递柜。
493. I'd like to pick up a parcel.  我来取一个包裹。
494. Here is the pickup code.  这是取件码。
495. The box was damaged.  箱子破损了。
496. Something inside is broken.  里面的东西摔坏了。
497. I'd like to make a complaint.  我想投诉。
498. Fragile. Handle with care.  易碎物品，小心轻放。
499. I'd like to send a postcard home.  我想寄一张明信片回家。
500. Can I send this by sea?  这个可以走海运吗？
501. It's cheaper but slower.  这样比较便宜，但是慢一些。
502. Please write your name and phone number here.  请在这里写上您的姓名和电话号码。
503. Who should I address it to?  收件人应该写谁？
504. Please return it to the sender.  请把它退回给寄件人。

看病 Seeing a doctor

505. What seems to be the problem?  您哪里不舒服？
506. I don't feel well.  我不舒服。
507. I have a headache.  我头疼。
508. I have a sore throat.  我嗓子疼。
509. I've caught a cold.  我感冒了。
510. I have a fever.  我发烧了。
511. I keep coughing.  我一直咳嗽。
512. I have a stomachache.  我肚子疼。
513. I feel dizzy.  我头晕。
514. I can't sleep at night.  我晚上睡不着觉。
515. How long have you been like this?  你这样多久了？
516. Since yesterday morning.  从昨天早上开始。
517. Let me take your temperature.  我给你量一下体温。
518. Open your mouth, please.  请张开嘴。
519. Take a deep breath.  深呼吸。
520. Where does it hurt?  哪里疼？
521. It hurts here.  这里疼。
522. I sprained my ankle.  我扭伤了脚踝。
523. Are you allergic to any medicine?  你对什么药物过敏吗？
524. You need a blood test.  你需要验个血。
525. It's nothing serious.  不要紧，没什么大问题。
526. You need to have an X-ray.  你需要拍个X光片。
527. I'll give you a prescription.  我给你开个处方。
528. Take this medicine three times a day.  这药一天吃三次。
529. Take two pills after each meal.  每次饭后吃两片。
530. Drink plenty of water and get some rest.  多喝水，多休息。
531. You should stay in bed for a few days.  你应该卧床休息几天。
532. I'd like to make an appointment with the dentist.  我想预约看牙医。
533. I have a toothache.  我牙疼。
534. Where is the pharmacy?  药房在哪儿？
535. Do I need to stay in hospital?  我需要住院吗？
536. Call an ambulance!  快叫救护车！
537. I feel much better now.  我现在感觉好多了。
538. I hope you get well soon.  祝你早日康复。
539. You should eat less fatty food and exercise more.  你应该少吃油腻的食物，多锻炼。
540. Come back if you don't feel better in three days.  如果三天后还没好转，再来复诊。

学校 At school

541. Good morning, class.  同学们早上好。
542. Let's begin our lesson.  我们开始上课吧。
543. Please open your books to page twenty.  请把书翻到第二十页。
544. Listen carefully.  认真听。
545. Read after me.  跟我读。
546. Any questions?  有什么问题吗？
547. May I ask a question?  我可以问个问题吗？
548. What does this word mean?  这个词是什么意思？
549. How do you say this in English?  这个用英语怎么说？
550. How do you pronounce this word?  这个词怎么发音？
551. I don't understand.  我不明白。
552. Could you explain it again?  你能再解释一遍吗？
553. Please hand in your homework.  请交作业。
554. I forgot to bring my homework.  我忘了带作业。
555. We have an exam next week.  我们下周有考试。
556. I need to review my lessons.  我需要复习功课。
557. I passed the exam!  我考试通过了！
558. I failed the math test.  我数学测验没及格。
559. What's your favorite subject?  你最喜欢哪门课？
560. English is my favorite subject.  英语是我最喜欢的科目。
561. Who is your English teacher?  你的英语老师是谁？
562. Can I borrow your notes?  我能借你的笔记吗？
563. Let's study together in the library.  我们一起去图书馆学习吧。
564. How many books can I borrow?  我可以借几本书？
565. The books are due in two weeks.  这些书两周后到期。
566. Please be quiet.  请安静。
567. Work in pairs.  两人一组练习。
568. Don't be late for class.  上课别迟到。
569. Class is over.  下课了。
570. What time does school begin?  几点开始上课？
571. I'm in Grade Three.  我上三年级。
572. Practice makes perfect.  熟能生巧。
573. Write it on the blackboard, please.  请把它写在黑板上。
574. Could you lend me an eraser?  你能借我一块橡皮吗？
575. We're going on a school trip tomorrow.  我们明天要参加学校组织的出游。
576. The summer vacation starts next Friday.  暑假下周五开始。

工作 At work

577. What time do you start work?  你几点开始上班？
578. I work from nine to six.  我从九点工作到六点。
579. I'm busy right now.  我现在很忙。
580. I have a lot of work to do today.  我今天有很多工作要做。
581. We have a meeting at ten.  我们十点开会。
582. Please send me the report by Friday.  请在周五前把报告发给我。
583. I'll email you the details.  我会把详细情况用邮件发给你。
584. Could you make ten copies of this?  你能把这个复印十份吗？
585. The printer is out of paper.  打印机没纸了。
586. My computer has crashed.  我的电脑死机了。
587. Can you help me with this project?  你能帮我做这个项目吗？
588. Let's discuss it at the meeting.  我们在会上讨论吧。
589. What's on the agenda today?  今天的议程有哪些？
590. I have to work overtime tonight.  我今晚得加班。
591. I'm going on a business trip next week.  我下周要出差。
592. I'd like to ask for a day off.  我想请一天假。
593. He's on sick leave.  他请病假了。
594. The deadline is tomorrow.  明天就是截止日期了。
595. I'll try my best.  我会尽力的。
596. Good job!  干得好！
597. Your work is excellent.  你的工作很出色。
598. I got a promotion.  我升职了。
599. I'm applying for a new job.  我正在申请一份新工作。
600. I have a job interview tomorrow.  我明天有个工作面试。
601. Why do you want to work here?  你为什么想在这里工作？
602. What are your strengths?  你的优点是什么？
603. I have three years of experience in sales.  我有三年的销售经验。
604. When can you start?  你什么时候能开始上班？
605. How much is the salary?  薪水是多少？
606. I'm going to quit my job.  我打算辞职。
607. We need to work as a team.  我们需要团队合作。
608. Let's take a coffee break.  我们休息一下，喝杯咖啡吧。
609. I'm leaving for the day. See you tomorrow.  我今天先走了，明天见。
610. Who is in charge of this?  这事谁负责？
611. Please let me know if you have any questions.  如有任何问题，请告诉我。
612. Congratulations on your new job!  恭喜你找到新工作！

家庭 Family

613. How many people are there in your family?  你家有几口人？
614. There are four people in my family.  我家有四口人。
615. My father is a doctor.  我父亲是医生。
616. My mother works in a bank.  我母亲在银行工作。
617. Do you have any brothers or sisters?  你有兄弟姐妹吗？
618. I have an elder sister.  我有一个姐姐。
619. I'm the only child in my family.  我是家里的独生子女。
620. My grandparents live with us.  我的祖父母和我们住在一起。
621. Are you married?  你结婚了吗？
622. I've been married for ten years.  我结婚十年了。
623. We have two kids.  我们有两个孩子。
624. My son is in middle school.  我儿子在上中学。
625. My daughter is three years old.  我女儿三岁了。
626. She looks just like her mother.  她长得跟她妈妈一模一样。
627. He takes after his father.  他像他父亲。
628. My parents are retired.  我父母已经退休了。
629. We have dinner together every evening.  我们每天晚上一起吃晚饭。
630. I often call my parents.  我经常给父母打电话。
631. My uncle lives in the countryside.  我叔叔住在乡下。
632. We go back to my hometown every Spring Festival.  我们每年春节都回老家。
633. Who does the housework in your family?  你家谁做家务？
634. My husband does the cooking.  我丈夫负责做饭。
635. I take the children to school every morning.  我每天早上送孩子上学。
636. It's your turn to wash the dishes.  该你洗碗了。
637. Please tidy up your room.  请把你的房间收拾一下。
638. Turn off the TV and go to bed.  关掉电视去睡觉。
639. Dinner is ready!  晚饭好了！
640. Mom, I'm home!  妈妈，我回来了！
641. We're a happy family.  我们是一个幸福的家庭。
642. My brother and I are twins.  我和我弟弟是双胞胎。
643. My sister got married last year.  我姐姐去年结婚了。
644. We're expecting a baby.  我们快要有孩子了。
645. Family comes first.  家庭永远是第一位的。
646. We have a pet dog.  我们养了一条狗。
647. I miss my family very much.  我非常想念我的家人。
648. Let's take a family photo.  我们拍张全家福吧。

爱好 Hobbies

649. What do you like to do in your free time?  你空闲时喜欢做什么？
650. What are your hobbies?  你有什么爱好？
651. I like reading.  我喜欢读书。
652. I enjoy listening to music.  我喜欢听音乐。
653. What kind of music do you like?  你喜欢什么样的音乐？
654. I like classical music.  我喜欢古典音乐。
655. I love watching movies.  我很喜欢看电影。
656. Have you seen any good films lately?  你最近看过什么好电影吗？
657. I play the piano.  我弹钢琴。
658. I'm learning to play the guitar.  我正在学弹吉他。
659. I like painting.  我喜欢画画。
660. I collect stamps.  我集邮。
661. I like traveling.  我喜欢旅游。
662. I've been to many countries.  我去过很多国家。
663. I like cooking for my friends.  我喜欢给朋友们做饭。
664. I enjoy gardening.  我喜欢养花种草。
665. I take photos on weekends.  我周末去拍照。
666. I'm interested in history.  我对历史感兴趣。
667. I'm crazy about computer games.  我非常迷电脑游戏。
668. I often go fishing with my father.  我经常和父亲去钓鱼。
669. Do you like dancing?  你喜欢跳舞吗？
670. I sing karaoke with friends.  我和朋友们去唱卡拉OK。
671. I spend too much time on my phone.  我花在手机上的时间太多了。
672. How long have you been doing it?  你做这个多久了？
673. I started when I was a child.  我从小就开始了。
674. It helps me relax.  它帮我放松。
675. I read a novel every month.  我每个月读一本小说。
676. Who is your favorite writer?  你最喜欢的作家是谁？
677. I like to go for a walk after dinner.  我喜欢晚饭后去散步。
678. I like knitting.  我喜欢织毛衣。
679. I'm good at chess.  我擅长下棋。
680. Let's play cards.  我们来打牌吧。
681. I like keeping a diary.  我喜欢写日记。
682. I often go to the theater.  我常去剧院看戏。
683. I'm not very interested in sports.  我对体育不太感兴趣。
684. It's a good way to make friends.  这是交朋友的好方法。

运动 Sports

685. Do you like sports?  你喜欢运动吗？
686. What's your favorite sport?  你最喜欢的运动是什么？
687. I like playing basketball.  我喜欢打篮球。
688. I play football every weekend.  我每个周末踢足球。
689. Can you swim?  你会游泳吗？
690. I go swimming twice a week.  我每周游两次泳。
691. I go jogging every morning.  我每天早上去慢跑。
692. Let's play table tennis.  我们打乒乓球吧。
693. I play badminton with my colleagues.  我和同事们打羽毛球。
694. I'm a big fan of tennis.  我是个网球迷。
695. Which team do you support?  你支持哪个队？
696. Did you watch the game last night?  你看了昨晚的比赛吗？
697. What was the score?  比分是多少？
698. They won three to one.  他们三比一赢了。
699. The game ended in a draw.  比赛打成了平局。
700. We lost the match.  我们输了比赛。
701. Come on! You can do it!  加油！你能行！
702. He broke the world record.  他打破了世界纪录。
703. She won a gold medal.  她获得了一枚金牌。
704. I work out at the gym.  我在健身房锻炼。
705. Exercise is good for your health.  锻炼对健康有好处。
706. I do yoga to keep fit.  我练瑜伽来保持健康。
707. I go skiing in winter.  我冬天去滑雪。
708. Let's go cycling this weekend.  我们这个周末去骑车吧。
709. I practice tai chi in the park.  我在公园里打太极拳。
710. I hurt my knee playing football.  我踢足球时伤了膝盖。
711. Warm up before you exercise.  运动前要热身。
712. I'm out of shape.  我缺乏锻炼，身体状态不佳。
713. Let's climb the mountain tomorrow.  我们明天去爬山吧。
714. How far do you run every day?  你每天跑多远？
715. I ran a marathon last year.  我去年跑了一次马拉松。
716. Who is your favorite player?  你最喜欢的运动员是谁？
717. The Olympic Games are held every four years.  奥运会每四年举行一次。
718. Our team is in the final.  我们队进入决赛了。
719. It was an exciting match.  那是一场激动人心的比赛。
720. Winning isn't everything.  输赢并不是一切。

邀请 Invitations

721. Are you free this evening?  你今晚有空吗？
722. Would you like to go to the cinema with me?  你愿意和我去看电影吗？
723. I'd love to.  我很乐意。
724. That sounds great.  听起来不错。
725. Sorry, I'm busy tonight.  对不起，我今晚很忙。
726. Maybe another time.  下次吧。
727. How about tomorrow?  明天怎么样？
728. We're having a party on Saturday. Can you come?  我们星期六要开个聚会，你能来吗？
729. I'd like to invite you to dinner.  我想请你吃饭。
730. Let's have lunch together.  我们一起吃午饭吧。
731. Shall we go for a walk?  我们去散散步好吗？
732. Why don't you come with us?  你何不和我们一起去呢？
733. What time shall we meet?  我们几点见面？
734. Where shall we meet?  我们在哪里见面？
735. Let's meet at the school gate.  我们在学校门口见吧。
736. I'll pick you up at seven.  我七点去接你。
737. Thank you for inviting me.  谢谢你邀请我。
738. I'm afraid I can't come.  恐怕我来不了。
739. I have other plans.  我另有安排。
740. Can I bring a friend?  我可以带一个朋友来吗？
741. Of course. The more, the merrier.  当然可以，人越多越热闹。
742. Please come to my birthday party.  请来参加我的生日聚会。
743. We'd like to invite you to our wedding.  我们想邀请你参加我们的婚礼。
744. Please reply by next Friday.  请在下周五前答复。
745. Should I bring anything?  我需要带些什么吗？
746. Just bring yourself.  人来就行了。
747. What should I wear?  我该穿什么？
748. Dress casually.  穿得随意些就行。
749. Come and see us whenever you like.  随时欢迎你来看我们。
750. Let's go out for a drink after work.  下班后我们出去喝一杯吧。
751. I'll treat you to coffee.  我请你喝咖啡。
752. I'm looking forward to it.  我很期待。
753. It's a deal.  一言为定。
754. Let me check my schedule first.  我先看一下我的日程安排。
755. Please make yourself comfortable.  请随意，别拘束。
756. Thank you for having me.  谢谢你的款待。

情感 Feelings

757. I'm so happy today.  我今天很开心。
758. I'm very glad to hear that.  听到这个消息我很高兴。
759. That's wonderful news!  真是好消息！
760. I'm so excited!  我太激动了！
761. I'm tired.  我累了。
762. I'm bored.  我好无聊。
763. I feel a little sad.  我有点难过。
764. Why are you so upset?  你为什么这么不高兴？
765. What's wrong?  怎么了？
766. Cheer up!  振作起来！
767. Don't be sad.  别难过。
768. Everything will be all right.  一切都会好起来的。
769. I'm worried about my exam.  我担心我的考试。
770. Don't worry. You'll be fine.  别担心，你会没事的。
771. I'm nervous.  我很紧张。
772. Take it easy.  放轻松。
773. I'm really angry.  我真的很生气。
774. Calm down, please.  请冷静一下。
775. I'm sick of it.  我受够了。
776. I'm scared.  我害怕。
777. I'm afraid of the dark.  我怕黑。
778. What a relief!  总算松了一口气！
779. I'm proud of you.  我为你感到骄傲。
780. I'm disappointed.  我很失望。
781. I'm so embarrassed.  我好尴尬。
782. I feel lonely.  我感到孤独。
783. I miss you.  我想你。
784. I love you.  我爱你。
785. I'm surprised.  我很惊讶。
786. I can't believe it!  我简直不敢相信！
787. I'm so sorry for your loss.  请节哀顺变。
788. I'm in a good mood today.  我今天心情很好。
789. I'm not in the mood.  我没心情。
790. I'm satisfied with the result.  我对结果很满意。
791. I'm grateful for your support.  我很感激你的支持。
792. You made my day.  你让我今天特别开心。

节日 Holidays and festivals

793. Happy New Year!  新年快乐！
794. Happy Spring Festival!  春节快乐！
795. I wish you good health and good luck.  祝你身体健康，万事如意。
796. The Spring Festival is the most important festival in China.  春节是中国最重要的节日。
797. We have a big family dinner on New Year's Eve.  除夕夜我们一家人吃一顿丰盛的团圆饭。
798. Children get red envelopes.  孩子们会收到红包。
799. We make dumplings together.  我们一起包饺子。
800. We watch the fireworks at midnight.  我们午夜看烟花。
801. Merry Christmas!  圣诞快乐！
802. What do people do at Christmas?  人们在圣诞节做什么？
803. They decorate the Christmas tree and give presents.  他们装饰圣诞树，互赠礼物。
804. Happy birthday to you!  祝你生日快乐！
805. Make a wish and blow out the candles.  许个愿，吹蜡烛吧。
806. The Lantern Festival is on the fifteenth day of the first lunar month.  元宵节在农历正月十五。
807. We eat sweet rice balls at the Lantern Festival.  元宵节我们吃汤圆。
808. People eat zongzi at the Dragon Boat Festival.  端午节人们吃粽子。
809. We watch dragon boat races.  我们看赛龙舟。
810. The Mid-Autumn Festival is a time for family reunion.  中秋节是家人团聚的日子。
811. We eat mooncakes and enjoy the full moon.  我们吃月饼、赏月。
812. Happy Mid-Autumn Festival!  中秋节快乐！
813. On Tomb-Sweeping Day, people visit their ancestors' graves.  清明节人们去给祖先扫墓。
814. Happy Teachers' Day!  教师节快乐！
815. Mother's Day is on the second Sunday in May.  母亲节是五月的第二个星期日。
816. What are you going to do during the National Day holiday?  国庆假期你打算做什么？
817. We have a seven-day holiday.  我们有七天假期。
818. Where are you going for the holiday?  假期你打算去哪儿？
819. I'm going to visit my grandparents.  我打算去看望祖父母。
820. Have a nice holiday!  假期愉快！
821. Happy Valentine's Day!  情人节快乐！
822. Thanksgiving is a big holiday in America.  感恩节在美国是个重大节日。
823. Americans eat turkey on Thanksgiving Day.  美国人在感恩节吃火鸡。
824. Children dress up on Halloween.  万圣节孩子们会装扮起来。
825. Congratulations!  恭喜！
826. Happy anniversary!  周年纪念快乐！
827. Best wishes to you and your family.  向你和你的家人致以最美好的祝愿。
828. Let's celebrate!  我们来庆祝一下吧！

租房 Renting a home

829. I'd like to rent an apartment.  我想租一套公寓。
830. How much is the rent?  房租是多少？
831. It's 3,000 yuan a month.  每月三千元。
832. Does the rent include utilities?  房租包含水电费吗？
833. How many bedrooms are there?  有几间卧室？
834. It has two bedrooms and a living room.  有两室一厅。
835. Is it furnished?  带家具吗？
836. Can I have a look at the apartment?  我可以看看房子吗？
837. When can I move in?  我什么时候可以搬进来？
838. You need to pay a deposit.  你需要付押金。
839. The deposit is one month's rent.  押金是一个月的房租。
840. How long is the lease?  租期多长？
841. The lease is for one year.  租期是一年。
842. Are pets allowed?  可以养宠物吗？
843. Is it close to the subway?  离地铁近吗？
844. Is the neighborhood safe?  这一带安全吗？
845. Which floor is it on?  在几楼？
846. Is there an elevator?  有电梯吗？
847. The kitchen is a bit small.  厨房有点小。
848. The room gets plenty of sunshine.  这个房间光线充足。
849. The faucet is leaking.  水龙头漏水了。
850. The toilet is blocked.  马桶堵了。
851. The light in the bathroom doesn't work.  浴室的灯坏了。
852. When can you come and repair it?  你什么时候能来修？
853. Who pays for the repairs?  维修费由谁付？
854. I'd like to share a flat with someone.  我想和别人合租。
855. My roommate is very friendly.  我的室友很友好。
856. Please keep the noise down after ten.  十点以后请保持安静。
857. I'm moving next week.  我下周搬家。
858. Can you help me move?  你能帮我搬家吗？
859. I need to pay the electricity bill.  我得交电费了。
860. Where do I put the rubbish?  垃圾放在哪里？
861. Please sort your rubbish.  请把垃圾分类。
862. The rent is due on the first of every month.  房租每月一号交。
863. I'd like to renew the lease.  我想续租。
864. Welcome to our new home!  欢迎来我们的新家！

告别 Farewells

865. It's time to go.  该走了。
866. I must be going now.  我现在得走了。
867. It's getting late. I'd better go home.  天晚了，我最好回家了。
868. Goodbye!  再见！
869. See you later.  回头见。
870. See you tomorrow.  明天见。
871. See you next week.  下周见。
872. Bye for now.  先说到这儿，再见。
873. Take care.  保重。
874. Have a nice day!  祝你今天愉快！
875. Have a good weekend!  周末愉快！
876. Have a safe trip!  一路平安！
877. Drive safely.  开车注意安全。
878. Don't forget to write to me.  别忘了给我写信。
879. Keep in touch.  保持联系。
880. Call me when you get home.  到家给我打个电话。
881. Thank you for a wonderful evening.  谢谢你让我度过了一个美好的夜晚。
882. I had a great time.  我玩得很开心。
883. It was nice talking to you.  和你聊天很愉快。
884. Hope to see you again soon.  希望很快再见到你。
885. I'll miss you.  我会想你的。
886. Please come again.  欢迎再来。
887. Let me see you off.  我来送送你。
888. Don't bother. I can find my way out.  不用送了，我自己能出去。
889. I'll walk you to the door.  我送你到门口。
890. Give my regards to your family.  代我向你的家人问好。
891. All the best!  万事如意！
892. Good luck with your exam!  祝你考试顺利！
893. I'm leaving for Britain next month.  我下个月要去英国了。
894. When will you come back?  你什么时候回来？
895. I'll be back in the summer.  我夏天回来。
896. Look after yourself.  照顾好自己。
897. I'll never forget you.  我永远不会忘记你。
898. Let's have a farewell party for him.  我们为他开个欢送会吧。
899. Sorry, I have to rush.  抱歉，我得赶紧走了。
900. Goodbye and good luck!  再见，祝你好运！
