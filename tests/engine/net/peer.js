// The far end of the network tests. Arguments: port, then optionally a key and a certificate for TLS.
const fs = require('fs');
const zlib = require('zlib');

const [port, key, cert] = process.argv.slice(2);

const routes = {
  '/echo': (request, response, body) =>
    response.setHeader('X-Peer', 'yes').end(`${request.method} ${request.headers.authorization} ${body}`),
  '/gzip': (_, response) => response.setHeader('Content-Encoding', 'gzip').end(zlib.gzipSync('z'.repeat(100000))),
  '/half': (_, response) => response.setHeader('Content-Length', 10).write('12345'),
  '/cut': (_, response) => response.setHeader('Content-Length', 10).write('12345', () => response.destroy()),
  '/to-file': (_, response) => response.writeHead(302, {Location: 'file:///etc/passwd'}).end(),
  '/nowhere': (_, response) => response.writeHead(302).end(),
  '/silent': () => {},
  '/remote_config': (_, response) => response.end('{"text":"hello","record":{"a":1}}'),
  '/social/query': (_, response, body) => response.end(body),
};

function serve(request, response) {
  let body = '';
  request.on('data', (chunk) => (body += chunk));
  request.on('end', () => {
    const route = routes[request.url];
    route ? route(request, response, body) : response.writeHead(404).end('no such thing');
  });
}

const server = key
  ? require('https').createServer({key: fs.readFileSync(key), cert: fs.readFileSync(cert)}, serve)
  : require('http').createServer(serve);

if (fs.existsSync(`${__dirname}/../../node_modules/socket.io`)) {
  const options = {transports: ['websocket'], pingInterval: 100, pingTimeout: 1000};
  require('socket.io')(server, options).on('connection', (socket) => {
    socket.on('echo', (...values) => socket.emit('echo', ...values));
    socket.on('raw', (...packets) => packets.forEach((packet) => socket.conn.write(packet)));
    socket.on('flood', (size) => socket.emit('echo', 'x'.repeat(size)));
    socket.on('freeze', () => process.kill(process.pid, 'SIGSTOP'));
    socket.on('kick', () => socket.disconnect());
  });
}

server.listen(Number(port), '127.0.0.1', () => console.log(server.address().port));
