// Many phones on the development server at once: players in teams who chat, ask for help, answer each other's
// requests and post team quest scores, each at its own pace. Arguments: the port, the seconds to run, the players, the
// teams and the score salt. Prints one JSON line: what was sent, what was lost and every refusal that said nothing.
const {io} = require('socket.io-client');
const crypto = require('crypto');

const [port, secondsText, playersText, teamsText, salt] = process.argv.slice(2);
const seconds = Number(secondsText);
const playerCount = Number(playersText);
const teamCount = Number(teamsText);
const base = `http://127.0.0.1:${port}`;

const summary = {
  players: playerCount, teams: teamCount, seconds,
  lines: 0, chatRefused: 0, deliveries: 0, lost: 0, helpsAsked: 0, helpsAnswered: 0, scoresBooked: 0,
  refusals: {}, unclearRefusals: 0, httpFailures: 0, disconnects: 0, errors: [],
};

function note(error) {
  if (summary.errors.length < 20) summary.errors.push(String(error));
}

// Every refusal must say why: status 1 with a message. Anything else that is not an acceptance is unclear.
function judge(where, reply) {
  if (reply && reply.status === 0) return true;
  const message = reply && typeof reply.msg === 'string' ? reply.msg : '';
  if (reply && reply.status === 1 && message.length > 0) {
    const key = `${where}: ${message}`;
    summary.refusals[key] = (summary.refusals[key] || 0) + 1;
  } else {
    summary.unclearRefusals += 1;
    note(`${where}: ${JSON.stringify(reply)}`);
  }
  return false;
}

async function post(path, fields, token) {
  const headers = {'Content-Type': 'application/x-www-form-urlencoded'};
  if (token) headers.Authorization = `Bearer ${token}`;
  try {
    const response = await fetch(`${base}${path}`, {method: 'POST', headers, body: new URLSearchParams(fields)});
    const text = await response.text();
    if (response.status !== 200) {
      summary.httpFailures += 1;
      note(`${path}: HTTP ${response.status} ${text.slice(0, 120)}`);
      return null;
    }
    return JSON.parse(text);
  } catch (error) {
    summary.httpFailures += 1;
    note(`${path}: ${error}`);
    return null;
  }
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const emit = (socket, event, payload) => socket.emit(event, JSON.stringify(payload));
const random = (least, most) => least + Math.random() * (most - least);

// line id -> {team, sender, heardBy}
const lines = new Map();
// What each player has heard of the lines, by id, until the sender's own echo tells the id.
const heardByPlayer = [];

async function main() {
  const players = [];
  for (let i = 0; i < playerCount; ++i) {
    const reply = await post('/apix/user_login_by_device_id', {device_id: `load-${process.pid}-${i}`});
    if (!reply || !reply.accessToken) throw new Error(`login ${i} failed: ${JSON.stringify(reply)}`);
    players.push({index: i, id: reply.data.user_id, token: reply.accessToken, team: 0, socket: null, joined: false});
    heardByPlayer.push(new Set());
  }

  const perTeam = Math.ceil(playerCount / teamCount);
  for (let t = 0; t < teamCount; ++t) {
    const owner = players[t * perTeam];
    if (!owner) break;
    const created = await post('/apix/team_create', {
      team_name: `Load Kitchen ${process.pid % 1000}-${t}`, team_type: '0', team_description: 'We cook under load.',
      team_avatar_id: '1', require_star: '0',
    }, owner.token);
    if (!judge('team_create', created)) throw new Error(`team ${t} was not founded`);
    const teamId = JSON.parse(created.data.team_info).id;
    for (let i = t * perTeam; i < Math.min(playerCount, (t + 1) * perTeam); ++i) {
      players[i].team = teamId;
      if (i === t * perTeam) continue;
      const joined = await post('/apix/team_join', {team_id: String(teamId)}, players[i].token);
      if (!judge('team_join', joined)) players[i].team = 0;
    }
  }

  const quest = await post('/apix/team_quest_get_current', {}, players[0].token);
  const questId = quest && quest.status === 0 && quest.data.length > 0 ? quest.data[0].id : 0;

  await Promise.all(players.map((player) => new Promise((resolve, reject) => {
    const socket = io(base, {transports: ['websocket'], reconnection: false, timeout: 10000, auth: {token: player.token}});
    player.socket = socket;
    socket.on('connect', resolve);
    socket.on('connect_error', reject);
    socket.on('disconnect', (reason) => {
      if (!player.closing) {
        summary.disconnects += 1;
        note(`player ${player.index} disconnected: ${reason}`);
      }
    });
    socket.on('team_join_topic_result', (reply) => {
      player.joined = judge('team_join_topic', reply);
    });
    socket.on('team_chat_send_message_result', (reply) => {
      if (reply.status !== 0) {
        summary.chatRefused += 1;
        return judge('team_chat_send_message', reply);
      }
      const line = reply.data;
      heardByPlayer[player.index].add(line.request_id);
      const kind = {0: 'heart', 1: 'boost', 11: 'coin'}[line.request_type];
      if (kind && line.user_id !== player.id && Math.random() < 0.6) {
        setTimeout(() => emit(socket, `team_accept_request_${kind}`,
                              {team_id: player.team, request_id: line.request_id}), random(50, 800));
      }
      return true;
    });
    for (const kind of ['heart', 'boost', 'coin']) {
      socket.on(`team_accept_request_${kind}_result`, (reply) => {
        if (judge(`team_accept_request_${kind}`, reply)) summary.helpsAnswered += 1;
      });
      socket.on(`team_send_request_${kind}_result`, (reply) => judge(`team_send_request_${kind}`, reply));
    }
  })));

  for (const player of players) if (player.team) emit(player.socket, 'team_join_topic', {team_id: player.team});
  await sleep(1000);

  // Each player's own lines, told by their texts; the echo to the sender gives each its id.
  const ownTexts = new Map();
  for (const player of players) {
    player.socket.on('team_chat_send_message_result', (reply) => {
      if (reply.status !== 0 || reply.data.user_id !== player.id) return;
      const text = reply.data.msg;
      if (ownTexts.has(text) && !lines.has(reply.data.request_id)) {
        lines.set(reply.data.request_id, {team: player.team, sender: player.index});
      }
    });
  }

  const stopAt = Date.now() + seconds * 1000;
  let counter = 0;
  const act = async (player) => {
    while (Date.now() < stopAt) {
      await sleep(random(300, 2500));
      if (!player.team || !player.joined || Date.now() >= stopAt) continue;
      const roll = Math.random();
      if (roll < 0.7) {
        const text = `line ${player.index}-${++counter}`;
        ownTexts.set(text, player.index);
        summary.lines += 1;
        emit(player.socket, 'team_chat_send_message', {team_id: player.team, msg: text});
      } else if (roll < 0.8) {
        const kind = ['heart', 'boost', 'coin'][Math.floor(Math.random() * 3)];
        summary.helpsAsked += 1;
        emit(player.socket, `team_send_request_${kind}`, {team_id: player.team, boost_id: 1, rest_id: 1});
      } else if (questId) {
        const score = JSON.stringify([{event_id: questId, team_id: player.team, score: Math.floor(random(1, 40))}]);
        const hash = crypto.createHash('md5').update(score + salt).digest('hex');
        const reply = await post('/apix/team_quest_add_multi_v2', {score, hash}, player.token);
        if (judge('team_quest_add_multi_v2', reply)) summary.scoresBooked += 1;
      }
    }
  };
  await Promise.all(players.map(act));
  await sleep(3000);

  // A line is lost for every team mate in its topic who never heard it.
  for (const [id, line] of lines) {
    for (const player of players) {
      if (player.team !== line.team || !player.joined) continue;
      if (heardByPlayer[player.index].has(id)) {
        summary.deliveries += 1;
      } else {
        summary.lost += 1;
      }
    }
  }
  // A line that its sender never heard back, and that was not refused, is lost for the whole team.
  summary.linesEchoed = lines.size;
  summary.lost += Math.max(0, summary.lines - summary.chatRefused - lines.size);
  for (const player of players) {
    player.closing = true;
    player.socket.close();
  }
  const alive = await post('/apix/user_login_by_device_id', {device_id: `load-${process.pid}-after`});
  summary.serverAnswersAfter = Boolean(alive && alive.accessToken);
}

main().then(() => {
  console.log(JSON.stringify(summary));
  process.exit(0);
}).catch((error) => {
  note(error);
  summary.failed = true;
  console.log(JSON.stringify(summary));
  process.exit(1);
});
