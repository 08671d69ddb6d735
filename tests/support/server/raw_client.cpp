/*
 * Calls the server's gRPC service directly, with the method and the request fields given by name.
 * Protobuf reflection fills the request, and a blocking call on the client's own channel returns
 * the reply.
 */
#include "support/server/raw_client.h"

#include <grpcpp/grpcpp.h>
#include <grpcpp/impl/codegen/client_unary_call.h>
#include <grpcpp/impl/codegen/proto_utils.h>

namespace quorix {

struct RawClient::Connection {
    std::shared_ptr<grpc::Channel> channel;
};

RawClient::RawClient(int port) : connection_(std::make_unique<Connection>()) {
    grpc::ChannelArguments arguments;
    // Keeps a proxy set in the environment from catching calls to the local server.
    arguments.SetInt(GRPC_ARG_ENABLE_HTTP_PROXY, 0);
    // Gives this channel its own connections instead of sharing those of other channels to the
    // same address.
    arguments.SetInt(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1);
    connection_->channel = grpc::CreateCustomChannel("127.0.0.1:" + std::to_string(port),
                                                     grpc::InsecureChannelCredentials(), arguments);
}

RawClient::~RawClient() = default;

Quorix::HelloReply RawClient::Call(const std::string& method, const Fields& fields) {
    Quorix::HelloRequest request;
    for (const auto& [name, value] : fields) {
        const auto* field = request.GetDescriptor()->FindFieldByName(name);
        if (field == nullptr) throw std::invalid_argument("the request has no field " + name);
        // Each named field must be of the string type, as reflection sets it as one.
        request.GetReflection()->SetString(&request, field, value);
    }
    // Not through the generated stub, so that the names on the wire are tested too.
    const std::string path = "/Quorix.Greeter/" + method;
    // Keeps only the pointer to the path, so the string has to live until the call is over.
    const grpc::internal::RpcMethod rpc(path.c_str(), grpc::internal::RpcMethod::NORMAL_RPC);
    grpc::ClientContext context;
    Quorix::HelloReply reply;
    grpc::internal::BlockingUnaryCall(connection_->channel.get(), rpc, &context, request, &reply);
    return reply;
}

}  // namespace quorix
