// Three players of the development server on its socket, as other phones would be. Arguments: the port, the tokens of
// two members of one team and of an outsider, and the team's id. Prints what each heard, as one JSON line.
const {io} = require('socket.io-client');

const [port, tokenA, tokenB, tokenC, team] = process.argv.slice(2);
const teamId = Number(team);
const url = `http://127.0.0.1:${port}`;
const heard = {a: [], b: [], c: []};
const summary = {};

function connect(token) {
  const options = {transports: ['websocket'], reconnection: false, timeout: 5000};
  if (token !== undefined) options.auth = {token};
  return io(url, options);
}

function refused(token) {
  return new Promise((resolve) => {
    const socket = connect(token);
    socket.on('connect', () => resolve('connected'));
    socket.on('connect_error', (error) => resolve(error.message));
  }).finally(() => {});
}

function open(name, token) {
  return new Promise((resolve, reject) => {
    const socket = connect(token);
    socket.onAny((event, payload) => heard[name].push({event, payload}));
    socket.on('connect', () => resolve(socket));
    socket.on('connect_error', reject);
  });
}

// The next event of that name that the player hears after `from`.
function next(name, event, from = 0, ms = 3000) {
  return new Promise((resolve) => {
    const started = Date.now();
    const look = () => {
      const found = heard[name].slice(from).find((entry) => entry.event === event);
      if (found) return resolve(found.payload);
      if (Date.now() - started > ms) return resolve(null);
      setTimeout(look, 10);
    };
    look();
  });
}

const emit = (socket, event, payload) => socket.emit(event, JSON.stringify(payload));
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

(async () => {
  summary.forged = await refused('forged');
  summary.tokenless = await refused(undefined);

  const a = await open('a', tokenA);
  const b = await open('b', tokenB);
  const c = await open('c', tokenC);
  emit(c, 'user_connect_socket', {user_id: 1});
  summary.greetingOfAnother = (await next('c', 'user_connect_socket_result')).status;

  for (const [name, socket] of [['a', a], ['b', b], ['c', c]]) emit(socket, 'team_join_topic', {team_id: teamId});
  summary.joined = {};
  for (const name of ['a', 'b', 'c']) summary.joined[name] = (await next(name, 'team_join_topic_result')).status;

  const mark = {a: heard.a.length, b: heard.b.length, c: heard.c.length};
  emit(a, 'team_chat_send_message', {team_id: teamId, msg: 'hello\u0007 team', fullname: 'Somebody Else'});
  const lineA = await next('a', 'team_chat_send_message_result', mark.a);
  const lineB = await next('b', 'team_chat_send_message_result', mark.b);
  summary.line = {a: lineA && lineA.data, b: lineB && lineB.data};
  summary.outsiderHeard = (await next('c', 'team_chat_send_message_result', mark.c, 300)) !== null;

  emit(c, 'team_chat_send_message', {team_id: teamId, msg: 'let me in'});
  summary.outsiderLine = (await next('c', 'team_chat_send_message_result', mark.c)).status;

  const askedAt = heard.b.length;
  emit(a, 'team_send_request_heart', {team_id: teamId});
  const request = (await next('b', 'team_chat_send_message_result', askedAt)).data;
  summary.request = request;

  emit(a, 'team_accept_request_heart', {team_id: teamId, request_id: request.request_id});
  summary.ownAnswer = (await next('a', 'team_accept_request_heart_result')).status;
  const answers = [];
  for (let i = 0; i < 2; ++i) {
    const from = heard.b.length;
    emit(b, 'team_accept_request_heart', {team_id: teamId, request_id: request.request_id});
    answers.push((await next('b', 'team_accept_request_heart_result', from)).status);
  }
  summary.answers = answers;
  summary.changeHeardByAsker = (await next('a', 'team_has_request_change_result')) !== null;

  // Several ping intervals of the server's: a peer that it did not ping, or whose pong it ignored, would be gone.
  await sleep(1500);
  summary.stillConnected = [a, b, c].every((socket) => socket.connected);
  for (const socket of [a, b, c]) socket.close();
  console.log(JSON.stringify(summary));
  process.exit(0);
})().catch((error) => {
  console.log(JSON.stringify({error: String(error)}));
  process.exit(1);
});
