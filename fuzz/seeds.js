// Writes seeds for the readers' fuzz targets from what a running development server answers. Two players log in by
// device; one founds a team and the other joins it; both speak on the team's socket (chat, a sticker, requests for
// help and their answers), then call every endpoint of the game once. Each reply becomes a seed of the replies'
// target, named by its path, and each event heard one of the socket's, as the messages of a WebSocket.
// Arguments: the server's port, a file of the game's endpoints, one a line, and the two folders to write.
const fs = require('fs');
const path = require('path');
const {io} = require('socket.io-client');

const [port, endpointsFile, repliesFolder, socketFolder] = process.argv.slice(2);
const base = `http://127.0.0.1:${port}`;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function post(route, form, token) {
  const headers = {'content-type': 'application/x-www-form-urlencoded'};
  if (token) headers.authorization = `Bearer ${token}`;
  const reply = await fetch(base + route, {method: 'POST', headers, body: form});
  return reply.text();
}

const encode = (fields) =>
  Object.entries(fields).map(([name, value]) => `${name}=${encodeURIComponent(String(value))}`).join('&');

async function logIn(device) {
  const reply = JSON.parse(await post('/apix/user_login_by_device_id', `device_id=${device}`));
  const player = {id: reply.data.user_id, token: reply.accessToken};
  // Stars enough for any team's entry.
  const save = {res1_i: JSON.stringify({ch: {stars: 60}})};
  await post('/apix/user_sync_data',
             encode({user_id: player.id, is_force_update: 1, data_sync: JSON.stringify(save)}), player.token);
  return player;
}

function open(player, heard) {
  return new Promise((resolve, reject) => {
    const socket = io(base, {transports: ['websocket'], reconnection: false, auth: {token: player.token}});
    socket.onAny((event, ...args) => heard.push([event, ...args]));
    socket.on('connect', () => resolve(socket));
    socket.on('connect_error', reject);
  });
}

const emit = (socket, event, payload) => socket.emit(event, JSON.stringify(payload));

function lastOf(heard, event) {
  for (let i = heard.length - 1; i >= 0; --i) {
    if (heard[i][0] === event) return heard[i][1];
  }
  return null;
}

// The seed of one event as the game's client meets it: the server's handshake, the namespace's, then the event.
function socketSeed(event) {
  const handshake = {sid: 's', upgrades: [], pingInterval: 25000, pingTimeout: 20000, maxPayload: 1000000};
  return ['0' + JSON.stringify(handshake), '40{"sid":"t"}', '42' + JSON.stringify(event)].join('\x1e');
}

(async () => {
  const a = await logIn('seed-a');
  const b = await logIn('seed-b');
  const founded = JSON.parse(await post('/apix/team_create', encode({
    team_name: 'Seed Kitchen', team_type: 0, team_description: 'We cook.', team_avatar_id: 1, require_star: 0,
  }), a.token));
  const teamId = JSON.parse(founded.data.team_info).id;
  await post('/apix/team_join', encode({team_id: teamId}), b.token);

  const heard = [];
  const sa = await open(a, heard);
  const sb = await open(b, heard);
  for (const [socket, player] of [[sa, a], [sb, b]]) {
    emit(socket, 'user_connect_socket', {login_type: 0, username: '', user_id: player.id, device_id: 'seed'});
    emit(socket, 'team_join_topic', {team_id: teamId});
  }
  await sleep(300);
  emit(sa, 'team_chat_send_message', {team_id: teamId, request_type: -1, msg: 'Hello team!', fullname: 'Ada'});
  emit(sb, 'team_chat_send_message', {team_id: teamId, request_type: -1, msg: 'cake', sticker_id: 1, sticker_cate: 1});
  emit(sa, 'team_send_request_heart', {team_id: teamId});
  emit(sa, 'team_send_request_coin', {team_id: teamId, rest_id: 1});
  emit(sa, 'team_send_request_boost', {team_id: teamId, boost_id: 1});
  await sleep(500);
  for (const line of heard.filter(([event, reply]) => event === 'team_chat_send_message_result' && reply.data)) {
    const data = typeof line[1].data === 'string' ? JSON.parse(line[1].data) : line[1].data;
    const kind = {0: 'heart', 1: 'boost', 2: 'coin'}[data.request_type];
    if (kind && data.request_id) {
      emit(sb, `team_accept_request_${kind}`, {team_id: teamId, request_id: data.request_id});
    }
  }
  emit(sb, 'team_accept_request_heart', {team_id: teamId, request_id: 999999});
  emit(sa, 'team_get_current_message', {team_id: teamId});
  emit(sa, 'team_user_request_time', {team_id: teamId});
  emit(sa, 'team_chat_send_message', {team_id: teamId + 1000, msg: 'not my team'});
  // What the team's own routes push to its topic: an edit, and a moderator named.
  await post('/apix/team_edit', encode({
    team_id: teamId, team_name: 'Seed Kitchen', team_type: 0, team_description: 'We cook well.', team_avatar_id: 2,
    require_star: 0,
  }), a.token);
  await post('/apix/team_assign_moderator', encode({team_id: teamId, moderator_user_id: b.id}), a.token);
  await sleep(800);

  // Every endpoint that the game calls, as the player who founded the team. The form holds every field that any of
  // them reads, with this server's ids: the player's, the team's, and each kind of event's running one, which the
  // first replies name. Those that leave or remove come last, so that the others find the team.
  const endpoints = fs.readFileSync(endpointsFile, 'utf8').split('\n').filter((line) => line.trim());
  const families = [
    ['KitchenRival/', 'KitchenRival/event_kr_get_current'],
    ['apix/event_ct_', 'apix/event_ct_get_current'],
    ['apix/team_quest_', 'apix/team_quest_get_current'],
    ['apix/world_tour_', 'apix/world_tour_get_all'],
    ['apix/event_', 'apix/event_get_event_this_week'],
  ];
  const form = (eventId) => encode({
    user_id: a.id, team_id: teamId, event_id: eventId, id: eventId, page: 1, rest_id: 1, type: 1, level: 1,
    score: 30, hash: 0, msg: 'hello', team_name: 'Seed Kitchen', team_type: 0, team_description: 'We cook.',
    team_avatar_id: 1, require_star: 0, email_id: 1, is_for_all: 0, ref_code: 'none', short_link: 'velmora://invite',
    data_sync: '{}', fullname: 'Ada', avatar_id: 1, trophy_id: 1, request_id: 1, member_id: b.id, user_ids: `[${b.id}]`,
  });
  const eventIds = {};
  for (const [prefix, current] of families) {
    const reply = await post('/' + current, form(1), a.token);
    const found = /"id\\?":(\d+)/.exec(reply);
    eventIds[prefix] = found ? Number(found[1]) : 1;
  }
  const eventOf = (endpoint) => {
    const family = families.find(([prefix]) => endpoint.startsWith(prefix));
    return family ? eventIds[family[0]] : 1;
  };
  const last = (endpoint) => /leave|kick|delete|quit|cancel|reject|logout/.test(endpoint);
  endpoints.sort((x, y) => last(x) - last(y));
  fs.mkdirSync(repliesFolder, {recursive: true});
  for (const endpoint of endpoints) {
    const reply = await post('/' + endpoint, form(eventOf(endpoint)), a.token);
    const name = endpoint.replace(/[^A-Za-z0-9]+/g, '_');
    if (reply.startsWith('{') && reply.length < 200000) fs.writeFileSync(path.join(repliesFolder, name), reply);
  }
  // The owner's leaving, the last of the endpoints, hands the team to its moderator.
  await sleep(800);
  // Each kind of event once, and again where a refusal reads otherwise than a success.
  fs.mkdirSync(socketFolder, {recursive: true});
  const kept = new Map();
  for (const event of heard) {
    const status = event[1] && typeof event[1] === 'object' ? String(event[1].status) : '';
    const key = `${event[0]}-${status === '0' ? 'ok' : 'refused'}`;
    if (!kept.has(key)) kept.set(key, event);
  }
  for (const [key, event] of kept) fs.writeFileSync(path.join(socketFolder, key), socketSeed(event));

  sa.close();
  sb.close();
  process.exit(0);
})().catch((error) => {
  console.error(String(error.stack || error));
  process.exit(1);
});
